/*
 * Holds a value between 0 and 1 and places the handle, if there is one, to match.
 */
#include "Engine/Ui/Scrollbar.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Layout.h"

#include <algorithm>

namespace Engine {

void Scrollbar::Describe(Schema<Scrollbar>& schema)
{
    schema.Field("value", &Scrollbar::value).AtLeast(0).AtMost(1);
    schema.Field("handle", &Scrollbar::handle);
}

void Scrollbar::SetValue(float newValue)
{
    // Callers may overshoot, as a drag past the end of a ScrollView does.
    value = std::clamp(newValue, 0.0f, 1.0f);
}

void Scrollbar::OnLateUpdate()
{
    if (!handle)
        return;
    const float width = UiFrame::Of(GetObject()).rect.GetSize().x;
    Vec3 at = handle->GetLocalPosition();
    // Measured from the middle of the track: at width 200 the value 0.75 puts the handle at 50.
    at.x = (value - 0.5f) * width;
    handle->SetLocalPosition(at);
}

} // namespace Engine
