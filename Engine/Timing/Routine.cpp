/*
 * Destroys a coroutine that was never started, and passes a started one to the scheduler, which
 * frees it.
 */
#include "Engine/Timing/Routine.h"

#include "Engine/Timing/Scheduler.h"

namespace Engine {

Routine::~Routine()
{
    if (_sequence)
        _sequence->_coroutine.destroy();
}

RoutineHandle Routine::Start(CancellationToken lifetime) &&
{
    // Emptied here, so that the destructor leaves the frame alone.
    Sequence& sequence = *std::exchange(_sequence, nullptr);
    sequence._lifetime = lifetime;
    Scheduler::Get().Add(sequence);
    sequence._coroutine.resume();
    return RoutineHandle(sequence);
}

} // namespace Engine
