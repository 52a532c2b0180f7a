#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace Engine {

/// Branches that are off now but soon to show, whose pictures are wanted meanwhile so that their first frame does not
/// wait for them: each until it has been on and gone off again.
class AheadBranches {
public:
    /// Asked again, it is wanted anew.
    void Add(const Object& branch);
    /// Calls `visit` on each one still wanted, once a frame: one that is gone, or that has shown and gone off, is
    /// dropped first.
    template <class Visit>
    void ForEach(const Visit& visit)
    {
        Sweep();
        for (const Ahead& ahead : _branches)
            visit(*ahead.branch);
    }

private:
    struct Ahead {
        Ref<const Object> branch;
        bool shown = false; ///< It has been on since it was asked for.
    };

    void Sweep();

    std::vector<Ahead> _branches;
};

} // namespace Engine
