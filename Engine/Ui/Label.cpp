/*
 * Draws a line of text from a bitmap that is kept until the text or the canvas scale changes,
 * since setting the type anew in each frame would be wasted work.
 */
#include "Engine/Ui/Label.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Typeface.h"

#include <algorithm>

namespace Engine {

void Label::Describe(Schema<Label>& schema)
{
    schema.Extends<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size).Positive().AtMost(1000);
    schema.Field("outline", &Label::outline).AtLeast(0).AtMost(1);
    schema.Field("align", &Label::align).AtLeast(0).AtMost(1);
}

void Label::SetText(std::string_view newText)
{
    if (text == newText)
        return;
    text = newText;
    // Draw sets the new text when it next runs.
    _lettering.reset();
}

void Label::Draw(const Brush& brush)
{
    const float scale = brush.list.GetPixelsPerUnit();
    if (!_lettering || _lettering->scale != scale) {
        _lettering = std::make_unique<Lettering>();
        _lettering->scale = scale;
        // Rounded up to whole pixels: size 60 at scale 0.5 gives 30 pixels, and an outline of 0.25
        // then gives 8.
        const float pixels = std::ceil(size * scale);
        _lettering->bitmap = Typeface::Get().Set(text, int(pixels), int(std::ceil(pixels * outline)));
    }

    const Rect& room = brush.frame.rect;
    Vec2 extent = Vec2{_lettering->bitmap.GetSize()} / scale;
    // Both sides shrink alike: text 400 wide in a room of 300 is drawn at 0.75 of its size.
    extent *= std::min(1.0f, room.GetSize().x / extent.x);
    const Vec2 corner = room.PointAt({align, 0.5f}) - extent * Vec2{align, 0.5f};
    brush.Fill({_lettering.get()}, {corner, corner + extent});
}

} // namespace Engine
