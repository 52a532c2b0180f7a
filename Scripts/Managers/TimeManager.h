#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Timing/Task.h"

#include <chrono>

namespace Managers {

/// The one place that changes the speed of time: for aiming, and for the burst of slow motion after a death.
class TimeManager final : public Engine::Component {
public:
    static constexpr float SlowFactor = 0.1f; ///< The speed of time in slow motion.
    static constexpr float SlowLength = 1;    ///< Of the burst, in real seconds.
    static constexpr float DefaultTimeScale = 1;
    static constexpr float DefaultFixedDeltaTime = 0.02f; ///< The physics step at full speed, in seconds.

    static inline Engine::Ref<TimeManager> Instance; ///< The last one made.

    /// The game time that lasts `time` real seconds in slow motion.
    static constexpr float GetTime(float time) { return time * SlowFactor; }
    /// The same, as a duration.
    static constexpr auto GetTimeSpan(float time) { return std::chrono::duration<float>(GetTime(time)); }

    /// Does nothing during a burst.
    void EnableSlowMotion(bool strict);
    /// Does nothing during a burst, unless `strict` ends that.
    void DisableSlowMotion(bool strict);
    /// Starts the burst, or starts it again.
    Engine::Task SlowMotionWhenCharacterDead();

private:
    void OnCreate() override { Instance = this; }
    void CancelBurst();
    static void SetTimeScale(float scale);

    bool _smoothSlowMotion = false; ///< A burst is running.
    Engine::CancellationSource _tokenSource;
};

} // namespace Managers
