#pragma once

#include "Engine/Timing/Cancellation.h"

#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace Engine {

/// What a routine or a task can `co_await`. It is tested once a frame, from the frame after it began.
class [[nodiscard]] Wait {
public:
    /// The same wait, but the sequence ends at it, silently, if `token` is cancelled.
    Wait Unless(CancellationToken token) const
    {
        Wait wait = *this;
        wait._token = token;
        return wait;
    }

    bool IsCancelled() const { return _token.IsCancelled(); }
    bool IsOver() const;

    bool await_ready() const { return _test && !IsCancelled() && _test(_condition.data()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const
    {
        waiting.promise().WaitFor(*this);
    }
    /// Gives the seconds that were asked for.
    float await_resume() const { return _seconds; }

private:
    friend Wait Seconds(float seconds);
    friend Wait RealSeconds(float seconds);
    template <class Condition>
    friend Wait Until(Condition condition);

    Wait(float seconds, bool inRealTime);
    double GetNow() const;

    float _seconds;
    bool _inRealTime;
    double _start;
    std::int64_t _startFrame;
    CancellationToken _token;
    bool (*_test)(const std::byte*) = nullptr;
    alignas(void*) std::array<std::byte, 4 * sizeof(void*)> _condition{};
};

/// Waits in game time, which slow motion stretches.
inline Wait Seconds(float seconds)
{
    return {seconds, false};
}

inline Wait RealSeconds(float seconds)
{
    return {seconds, true};
}

inline Wait NextFrame()
{
    return Seconds(0);
}

/// Waits until `condition` gives true; not at all when it already does.
template <class Condition>
Wait Until(Condition condition)
{
    // GCC 12 destroys the captures of a lambda written inside a co_await twice. These have nothing to destroy.
    static_assert(std::is_trivially_copyable_v<Condition>, "Capture only `this`, references and plain values");
    static_assert(sizeof(Condition) <= sizeof(Wait::_condition) && alignof(Condition) <= alignof(void*));

    Wait wait = NextFrame();
    std::construct_at(reinterpret_cast<Condition*>(wait._condition.data()), condition);
    wait._test = [](const std::byte* stored) -> bool {
        return (*std::launder(reinterpret_cast<const Condition*>(stored)))();
    };
    return wait;
}

} // namespace Engine
