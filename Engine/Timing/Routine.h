#pragma once

#include "Engine/Timing/Sequence.h"

#include <utility>

namespace Engine {

/// A started routine. Awaiting it waits for its end, however that comes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Sequence& sequence) : _sequence(&sequence) {}

    bool IsRunning() const { return _sequence && !_sequence->HasEnded(); }
    void Stop() const
    {
        if (_sequence)
            _sequence->Stop();
    }

    Wait operator co_await() const
    {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<Sequence> _sequence;
};

/// A timed sequence that belongs to a component. It does nothing until given to `Component::StartRoutine`,
/// and stops through its handle, or when the component's object is switched off or destroyed.
class [[nodiscard]] Routine {
public:
    struct promise_type : Sequence {
        Routine get_return_object()
        {
            _coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(*this);
        }
        std::suspend_always initial_suspend() { return {}; }
    };

    Routine(Routine&& other) noexcept : _sequence(std::exchange(other._sequence, nullptr)) {}
    ~Routine();

    /// Runs it to its first wait, and from then on until `lifetime` is cancelled.
    RoutineHandle Start(CancellationToken lifetime) &&;

private:
    explicit Routine(Sequence& sequence) : _sequence(&sequence) {}

    Sequence* _sequence;
};

} // namespace Engine
