/*
 * Binds a button's content fields, makes its graphic take the pointer, and alters the brush while
 * the button is held.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {

void Button::Describe(Schema<Button>& schema)
{
    schema.Field("onClick", &Button::onClick);
    schema.Field("interactable", &Button::interactable);
    schema.Field("pressedScale", &Button::pressedScale).Positive();
    schema.AfterLoad(&Button::CheckGraphic);
}

void Button::ShowState(Brush& brush) const
{
    constexpr Color PressedTint{0.84f, 0.84f, 0.88f, 1};
    if (!_isHeld)
        return;
    // The caller goes on to draw the graphic and the children with this brush, so they shrink and
    // darken together.
    brush.frame.pose.scale *= pressedScale;
    brush.color = brush.color * PressedTint;
}

void Button::OnCreate()
{
    GetObject().GetComponent<Graphic>()->takesPointer = true;
}

void Button::CheckGraphic() const
{
    ExpectContent(GetObject().GetComponent<Graphic>() != nullptr, "a graphic beside a Button");
}

} // namespace Engine
