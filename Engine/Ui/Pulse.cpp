/*
 * Sets its object's scale from a sine of real time, replacing whatever local scale it had.
 */
#include "Engine/Ui/Pulse.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"

#include <numbers>

namespace Engine {

void Pulse::Describe(Schema<Pulse>& schema)
{
    schema.Field("swell", &Pulse::swell);
    schema.Field("period", &Pulse::period).Positive();
}

void Pulse::OnUpdate()
{
    // A quarter into the period the sine is 1, so a swell of 0.05 gives scale 1.05.
    const double phase = Clock::Get().GetRealTime() / period * 2 * std::numbers::pi;
    GetObject().SetLocalScale(Vec3{1 + swell * float(std::sin(phase))});
}

} // namespace Engine
