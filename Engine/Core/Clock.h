#pragma once

#include "Engine/Core/Subsystem.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

/// Real time, and game time, which slow motion stretches. Both are in seconds and are handed in frame by frame.
class Clock : public Subsystem<Clock> {
public:
    /// After a hitch the game goes on from where it was instead of jumping ahead.
    static constexpr float LongestFrame = 0.1f;

    void BeginFrame(float elapsed)
    {
        ++_frame;
        _realTime += elapsed;
        _realDeltaTime = std::min(elapsed, LongestFrame);
        _deltaTime = _realDeltaTime * _timeScale;
        _gameTime += _deltaTime;
    }

    std::int64_t GetFrame() const { return _frame; }
    double GetGameTime() const { return _gameTime; }
    double GetRealTime() const { return _realTime; }
    float GetDeltaTime() const { return _deltaTime; }
    float GetRealDeltaTime() const { return _realDeltaTime; }

    float GetTimeScale() const { return _timeScale; }
    /// Takes effect from the next frame.
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Game time that one physics step covers.
    float GetPhysicsStep() const { return _physicsStep; }
    void SetPhysicsStep(float seconds) { _physicsStep = seconds; }

private:
    std::int64_t _frame = 0;
    double _gameTime = 0;
    double _realTime = 0;
    float _deltaTime = 0;
    float _realDeltaTime = 0;
    float _timeScale = 1;
    float _physicsStep = 0.02f;
};

/// Game time that this frame covers.
inline float DeltaTime()
{
    return Clock::Get().GetDeltaTime();
}

} // namespace Engine
