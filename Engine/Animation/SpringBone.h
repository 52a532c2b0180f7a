#pragma once

#include "Engine/Scene/Listed.h"

namespace Engine {

/// Makes a chain of bones trail, sag and flutter like cloth. The chain runs from its object through each first child.
class SpringBone final : public Listed<SpringBone> {
public:
    static void Describe(Schema<SpringBone>& schema);

    void Advance();

private:
    struct Link {
        Ref<Object> bone;
        Quat rest;
        Vec3 reach;       ///< To the next bone, in its own space.
        Vec3 straight{0}; ///< The same in the world, were the whole chain at rest.
        Vec3 tip{0};
        Vec3 velocity{0};
    };

    void OnCreate() override;
    void OnEnable() override;
    void Swing(Link& link, float wave, float seconds) const;

    float stiffness = 20; ///< The pull toward the way the chain was built, for each radian that a link is off it.
    float drag = 8;
    float gravity = 4;
    float flutter = 0; ///< The push of the wind, up and down.
    float flutterRate = 2;

    std::vector<Link> _links;
    bool _isPlaced = false;
};

} // namespace Engine
