#include "Engine/Timing/Wait.h"

#include "Engine/Core/Clock.h"

namespace Engine {

Wait::Wait(float seconds, bool inRealTime)
    : _seconds(seconds), _inRealTime(inRealTime), _start(GetNow()), _startFrame(Clock::Get().GetFrame())
{
}

bool Wait::IsOver() const
{
    if (Clock::Get().GetFrame() == _startFrame)
        return false;
    if (_test)
        return _test(_condition.data());
    // Without the tolerance, rounding would decide whether twelve frames at 60 Hz make 0.2 s.
    constexpr double Tolerance = 1e-6;
    return GetNow() - _start >= _seconds - Tolerance;
}

double Wait::GetNow() const
{
    return _inRealTime ? Clock::Get().GetRealTime() : Clock::Get().GetGameTime();
}

} // namespace Engine
