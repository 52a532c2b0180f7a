#include "Scripts/Ui/Shop/ImageHeroPreview.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Input.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/Managers/CharacterManager.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr float DegreesPerUnit = 15;
/// The pointer axis gives 20 units for a move across the whole screen, whatever its pixels, so that such a swipe
/// turns him most of the way round.
constexpr float UnitsPerScreenWidth = 20;

} // namespace

void ImageHeroPreview::Describe(Schema<ImageHeroPreview>& schema)
{
    schema.Operation("Rotate", &ImageHeroPreview::Rotate);
}

void ImageHeroPreview::Rotate()
{
    const Ref<Characters::HeroPreview>& preview = Managers::CharacterManager::Instance->heroPreview;
    if (!preview)
        return;
    // The axis runs to the right; about his own downward axis, that turns him the way the finger goes.
    preview->GetObject().Rotate(Vec3{0, -1, 0}, _axis * DegreesPerUnit);
}

void ImageHeroPreview::OnUpdate()
{
    const Input& input = Input::Get();
    const Vec2 pointer = input.GetPointerPosition();
    if (input.PointerWentDown())
        _dragging = UiFrame::Of(GetObject()).Contains(pointer);
    if (!input.IsPointerDown())
        _dragging = false;
    if (_dragging && !input.PointerWentDown()) {
        _axis = (pointer.x - _lastX) / Vec2(Device::Get().GetScreenSize()).x * UnitsPerScreenWidth;
        Rotate();
    }
    _lastX = pointer.x;
}

} // namespace Ui
