#include "Engine/Graphics/Camera.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsBelow(const Object* object, const Object& top)
{
    return object && (object == &top || IsBelow(object->GetParent(), top));
}

} // namespace

void Camera::Describe(Schema<Camera>& schema)
{
    schema.Field("size", &Camera::size).Positive();
    schema.Field("background", &Camera::background);
    schema.Field("tilt", &Camera::tilt);
    schema.Field("subject", &Camera::subject);
}

Camera* Camera::Main()
{
    const auto found = std::ranges::find_if(All(), [](const Camera* each) { return !each->target && !each->subject; });
    return found == All().end() ? nullptr : *found;
}

Rect Camera::GetView() const
{
    const Vec2 pixels = GetPixelSize();
    return Rect::Around(GetObject().GetPosition(), pixels / pixels.y * 2.0f * size);
}

PixelSize Camera::GetPixelSize() const
{
    return target ? target->GetSize() : Device::Get().GetScreenSize();
}

Vec2 Camera::WorldToScreen(const Vec2& point) const
{
    const Rect view = GetView();
    return (point - view.min) / view.GetSize() * Vec2{GetPixelSize()};
}

void Camera::Draw(DrawList& list) const
{
    // Not by the present size, or a zoom would have every picture rasterised anew in each frame.
    list.Begin(GetView(), float(GetPixelSize().y) / (2 * _sharpAtSize), tilt);
    for (const Drawable* drawable : Drawable::All()) {
        if (!subject || IsBelow(&drawable->GetObject(), *subject))
            drawable->Draw(list);
    }
    list.Finish();
}

} // namespace Engine
