#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Timing/Ease.h"
#include "Engine/Timing/Sequence.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A value that changes over game time. It dies with its target. Keep a `Ref` to it to kill it sooner.
///
/// A routine or a task, one at a time, may `co_await` it: it goes on as the tween completes, in that same frame and
/// after `OnComplete`. If the tween dies first the routine ends at the wait, silently; and if the routine stops, or its
/// object goes off, the tween dies with it.
class Tween final : public Referable {
public:
    struct Awaiter {
        Tween& tween;

        bool await_ready() const { return tween._completed; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) const
        {
            tween.AwaitedBy(waiting.promise());
        }
        void await_resume() const {}
    };

    /// Calls `set` with values from `from` to `to`. With no length it sets `to` at once.
    template <class Value, class Setter>
    static Tween& Between(const Referable& target, Value from, Value to, float seconds, Setter set)
    {
        return Start(target, seconds, [=](float share) { set(from * (1 - share) + to * share); });
    }

    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> action);
    /// Leaves the value where it is, and does not complete.
    void Kill();
    Awaiter operator co_await() { return {*this}; }

private:
    friend class Tweens;

    static Tween& Start(const Referable& target, float seconds, std::function<void(float)> apply);
    void Advance();
    void AwaitedBy(Sequence& sequence);

    Ref<const Referable> _target;
    std::function<void(float)> _apply;
    std::function<void()> _onComplete;
    double _start = 0;
    float _seconds = 0;
    Ease _ease = Ease::OutQuad;
    Ref<Sequence> _awaitedBy;
    bool _isAwaited = false;
    bool _ended = false;
    bool _completed = false;
};

/// Runs the tweens, oldest first: of two on one value, the newer wins.
class Tweens : public Subsystem<Tweens> {
public:
    void Update();

private:
    friend class Tween;

    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace Engine
