/*
 * Draws pictures, plain colours and camera textures through a Brush, which either adds a rectangle
 * to the draw list or merely asks for the picture.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"

#include <algorithm>

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema)
{
    schema.Field("color", &Graphic::color);
    schema.Field("takesPointer", &Graphic::takesPointer);
}

Tween& Graphic::TweenAlpha(float alpha, float seconds)
{
    return Tween::Between(*this, color.a, alpha, seconds, [this](float value) { color.a = value; });
}

void Image::Describe(Schema<Image>& schema)
{
    schema.Extends<Graphic>();
    schema.Field("picture", &Image::picture);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("cover", &Image::cover);
}

void Image::Draw(const Brush& brush)
{
    Rect rect = brush.frame.rect;
    Paint paint;
    if (picture) {
        const Vec2 fit = rect.GetSize() / picture->GetSize();
        // The larger ratio fills the rectangle both ways. A 100 by 100 picture in a 200 by 100
        // rectangle gets scale 2, and with `cover` it is drawn 200 by 200, spilling 50 over the
        // top and the bottom.
        const float scale = std::max(fit.x, fit.y);
        paint = {picture, scale * brush.list.GetPixelsPerUnit()};
        if (cover)
            rect = Rect::Around(rect.GetCenter(), picture->GetSize() * scale);
    }
    const Vec2 shown{std::clamp(fillAmount, 0.0f, 1.0f), 1};
    // Rectangle and picture are cut by the same share, so a partial fill crops the picture and
    // does not squeeze it.
    brush.Fill(paint, {rect.min, rect.PointAt(shown)}, {{0, 0}, shown});
}

void RawImage::Draw(const Brush& brush)
{
    if (texture)
        brush.Fill({texture.Get()}, brush.frame.rect);
}

} // namespace Engine
