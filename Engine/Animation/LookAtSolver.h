#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// Turns bones toward a target, on top of what the animator has made of them.
class LookAtSolver final : public Listed<LookAtSolver> {
public:
    /// The animator must pose its bone, or the turns would add up from frame to frame.
    struct Link {
        static void Describe(Schema<Link>& schema);

        Ref<Object> bone;
        Vec3 axis = Forward; ///< The bone's own axis that is to point at the target.
        Vec3 offset{0};      ///< It points at the target moved by this much, such as toward the camera.
        float weight = 1;
        float limit = 180; ///< The most it turns.
    };

    static void Describe(Schema<LookAtSolver>& schema);

    void Solve();

    Ref<Object> target;

private:
    void OnEnable() override;

    std::vector<Link> links; ///< Parents first.
    float _weight = 0;       ///< Rises when it is switched on, so that the body does not jerk.
};

} // namespace Engine
