#pragma once

#include "Engine/Timing/Wait.h"

#include <optional>

namespace Engine {

/// The state of one routine or task: the part of its coroutine that the `Scheduler` looks at.
class Sequence : public Referable {
public:
    /// It will run no more: it finished, or it was stopped.
    bool HasEnded() const { return _finished || _stopped || _lifetime.IsCancelled() || _owner.IsExpired(); }
    /// If it is running just now it goes on to its next wait, and ends there.
    void Stop() { _stopped = true; }
    void WaitFor(const Wait& wait) { _wait = wait; }

    /// A coroutine's frame comes and goes with each routine and task, many times a second in play. Freed frames are
    /// kept for the next one of about their size, so that a steady game takes nothing more from the heap for them.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    // The scheduler frees every coroutine, and never from inside one.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { _finished = true; }
    void unhandled_exception();

private:
    friend class Routine;
    friend class Scheduler;
    friend class Task;

    std::coroutine_handle<> _coroutine;
    std::optional<Wait> _wait;
    Ref<const Referable> _owner;
    CancellationToken _lifetime;
    Ref<Sequence> _awaitedBy;
    bool _finished = false;
    bool _stopped = false;
};

} // namespace Engine
