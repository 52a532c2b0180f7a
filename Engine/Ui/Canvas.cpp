#include "Engine/Ui/Canvas.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/AheadBranches.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"

#include <algorithm>

namespace Engine {
namespace {

AheadBranches aheadBranches;

/// A graphic's colour also tints those below it, so that a button fades as a whole. A branch drawn ahead is off
/// above, and what is on within it is what would show.
void DrawBranch(const Object& object, Brush brush)
{
    if (const Button* button = object.GetComponent<Button>())
        button->ShowState(brush);
    if (Graphic* graphic = object.GetComponent<Graphic>();
        graphic && (brush.ahead ? graphic->IsEnabled() : graphic->IsActive())) {
        brush.color = brush.color * graphic->color;
        graphic->Draw(brush);
    }
    for (const auto& child : object.GetChildren()) {
        if (brush.ahead ? child->IsActiveSelf() : child->IsActive())
            DrawBranch(*child, {brush.list, brush.order, brush.frame.OfChild(*child), brush.color, brush.ahead});
    }
}

} // namespace

void Canvas::Describe(Schema<Canvas>& schema)
{
    schema.Field("order", &Canvas::order).AtLeast(0);
}

UiFrame Canvas::GetScreenFrame()
{
    const Vec2 pixels = Device::Get().GetScreenSize();
    const float scale = std::min(pixels.x / ReferenceSize.x, pixels.y / ReferenceSize.y);
    return {{.scale = Vec3{scale}}, {{0, 0}, pixels / scale}};
}

void Canvas::DrawAll(DrawList& list)
{
    const UiFrame screen = GetScreenFrame();
    list.Begin({{0, 0}, Device::Get().GetScreenSize()}, screen.pose.scale.x);
    for (const Canvas* canvas : All())
        DrawBranch(canvas->GetObject(), {list, canvas->order, screen, White});
    aheadBranches.ForEach([&](const Object& branch) {
        DrawBranch(branch, {list, 0, UiFrame::Of(branch), White, true});
    });
    list.Finish();
}

void Canvas::DrawAhead(const Object& branch)
{
    aheadBranches.Add(branch);
}

} // namespace Engine
