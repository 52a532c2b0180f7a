#pragma once

#include "Engine/Core/Subsystem.h"

#include <exception>
#include <vector>

namespace Engine {

class Sequence;

/// Resumes routines and tasks, oldest first, and frees them when they have ended.
class Scheduler : public Subsystem<Scheduler> {
public:
    ~Scheduler();

    void Add(Sequence& sequence) { _sequences.push_back(&sequence); }
    /// An exception that escaped from a sequence since the last update is thrown from here.
    void Update();

private:
    friend class Sequence;
    friend class Tween;

    static void Resume(Sequence& sequence);
    void FreeEnded();

    std::vector<Sequence*> _sequences;
    std::exception_ptr _failure;
};

} // namespace Engine
