#pragma once

#include "Engine/Timing/Scheduler.h"
#include "Engine/Timing/Sequence.h"

namespace Engine {

/// A timed sequence that starts when it is called and may be forgotten or awaited. It ignores its object's switch.
/// It ends silently at a wait when that wait's token is cancelled or its owner is gone, and so does whatever awaits it.
/// The owner is the object or component whose member function it is.
class Task {
public:
    struct promise_type : Sequence {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...)
        {
            if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<First>>)
                _owner = &first;
        }

        Task get_return_object()
        {
            _coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            Scheduler::Get().Add(*this);
            return Task(*this);
        }
        std::suspend_never initial_suspend() { return {}; }
    };

    bool await_ready() const { return !_sequence || _sequence->_finished; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const
    {
        _sequence->_awaitedBy = &waiting.promise();
    }
    void await_resume() const {}

private:
    explicit Task(Sequence& sequence) : _sequence(&sequence) {}

    Ref<Sequence> _sequence;
};

} // namespace Engine
