/*
 * Turns a sideways drag into a scrollbar value, and places the content from that value. The bar is
 * the one store of the position, so a drag and a call that sets the bar move the content in the
 * same way.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Input.h"
#include "Engine/Ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ScrollView::Describe(Schema<ScrollView>& schema)
{
    schema.Field("content", &ScrollView::content).Required();
    schema.Field("scrollbar", &ScrollView::scrollbar).Required();
}

void ScrollView::OnUpdate()
{
    const Input& input = Input::Get();
    const UiFrame frame = UiFrame::Of(GetObject());
    const float pointerX = frame.pose.ToLocal(Vec3{input.GetPointerPosition(), 0}).x;
    if (input.PointerWentDown() && frame.Contains(input.GetPointerPosition())) {
        _dragging = true;
        _pressX = pointerX;
        _pressValue = scrollbar->GetValue();
        _travel = 0;
    }
    if (!input.IsPointerDown()) {
        // `_travel` is kept, so that WasDragged still answers for this press after the release.
        _dragging = false;
        return;
    }
    if (!_dragging)
        return;
    _travel = std::max(_travel, std::abs(pointerX - _pressX));
    // Measured from the press, not from the last frame. With a range of 500, a finger 100 to the
    // right takes 0.5 to 0.3. Content that fits has range 0, which must not be divided by.
    if (GetRange() > 0)
        scrollbar->SetValue(_pressValue - (pointerX - _pressX) / GetRange());
}

void ScrollView::OnLateUpdate()
{
    Vec3 at = content->GetLocalPosition();
    // With a range of 500 the centred content stands at 250 for value 0, where the left ends meet,
    // and at -250 for value 1.
    at.x = GetRange() * (0.5f - scrollbar->GetValue());
    content->SetLocalPosition(at);
}

float ScrollView::GetRange() const
{
    const float viewWidth = UiFrame::Of(GetObject()).rect.GetSize().x;
    const float contentWidth = UiFrame::Of(*content).rect.GetSize().x;
    return std::max(0.0f, contentWidth - viewWidth);
}

} // namespace Engine
