#pragma once

#include "Engine/Media/AudioClip.h"
#include "Engine/Physics/Collider.h"

namespace Blocks {

/// A prop of the level that falls apart when the hero or his kunai touches it, or a blast reaches it.
class BreakableObjects final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BreakableObjects>& schema);

    /// Falls apart from `collisionPoint`, once.
    void Break(const Engine::Vec3& collisionPoint);

    /// For good, once it has fallen apart.
    bool IsBroken() const { return _isBreak; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void CheckBody() const;
    Engine::Routine DestroyDelay(Engine::Ref<Engine::Object> piece, float delay);

    Engine::AudioClips audioClips;

    Engine::Ref<Engine::Collider> _collider;
    std::vector<Engine::Ref<Engine::RigidBody>> _childRigidBodies;
    std::vector<Engine::Ref<Engine::Collider>> _childColliders;
    bool _isBreak = false;
};

} // namespace Blocks
