#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// Turns a chain of bones so that what they hold, such as a gun, points at a target, on top of the animation.
class AimSolver final : public Listed<AimSolver> {
public:
    struct Link {
        static void Describe(Schema<Link>& schema);

        Ref<Object> bone;
        float weight = 1; ///< The share of the turn still wanted that this bone takes on itself.
    };

    static void Describe(Schema<AimSolver>& schema);

    void Solve();

    Ref<Object> target;
    /// How far the held thing is turned from its animated pose toward the target: 0 not at all, 1 fully. Whoever aims
    /// raises it, so that the arm comes up smoothly.
    float positionWeight = 0;

private:
    Ref<Object> aim;         ///< What is to point at the target, such as a gun's muzzle.
    Vec3 axis = Forward;     ///< The axis of `aim`, in its own space, that is to point at the target.
    std::vector<Link> links; ///< Parents first. The animator must pose them, or the turns would add up.
    int iterations = 3;      ///< Turning a bone moves what it holds, so the chain is gone over more than once.
};

} // namespace Engine
