/*
 * Polls the waits of suspended sequences once per update and resumes those that are over, then
 * frees the ended and rethrows the first escaped exception. A sequence that finishes resumes its
 * awaiter, while one that is stopped stops it.
 */
#include "Engine/Timing/Scheduler.h"

#include "Engine/Timing/Sequence.h"

#include <utility>

namespace Engine {

void Sequence::unhandled_exception()
{
    Stop();
    if (std::exception_ptr& failure = Scheduler::Get()._failure; !failure)
        failure = std::current_exception();
}

Scheduler::~Scheduler()
{
    for (Sequence* sequence : _sequences)
        sequence->_coroutine.destroy();
}

void Scheduler::Update()
{
    // By index, because a sequence may start others.
    for (std::size_t i = 0; i < _sequences.size(); ++i) {
        Sequence& sequence = *_sequences[i];
        // One without a wait is suspended on a task or a tween, which resumes it on finishing.
        if (sequence.HasEnded() || !sequence._wait)
            continue;
        if (sequence._wait->IsCancelled())
            sequence.Stop();
        else if (sequence._wait->IsOver())
            Resume(sequence);
    }
    FreeEnded();
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Scheduler::Resume(Sequence& sequence)
{
    // Cleared before resuming, because the coroutine may set its next wait as it runs.
    sequence._wait.reset();
    sequence._coroutine.resume();
    if (Sequence* waiting = sequence._awaitedBy.Get(); sequence._finished && waiting && !waiting->HasEnded())
        Resume(*waiting);
}

void Scheduler::FreeEnded()
{
    std::erase_if(_sequences, [](Sequence* sequence) {
        if (!sequence->HasEnded())
            return false;
        // An awaiter that this sweep has already passed is freed at the next update.
        if (!sequence->_finished && sequence->_awaitedBy)
            sequence->_awaitedBy->Stop();
        sequence->_coroutine.destroy();
        return true;
    });
}

} // namespace Engine
