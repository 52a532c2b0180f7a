#pragma once

#include "Engine/Media/AudioClip.h"
#include "Engine/Physics/Collider.h"

namespace Blocks {

/// A wooden crate that the thrown kunai smashes into planks. Blasts leave it whole.
///
/// Its solid collider blocks the way until it breaks. A trigger a little larger than that, beside it, lets the kunai
/// reach the box before touching it, so that the blade flies on through the planks instead of bouncing off.
class BreakableBox final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BreakableBox>& schema);

    /// Shatters from `collisionPoint`, once.
    void Break(const Engine::Vec3& collisionPoint);

    /// For good, once it has been smashed.
    bool IsBroken() const { return _isBreak; }

private:
    void OnCreate() override;
    void CheckBody() const;
    Engine::Routine DestroyDelay(Engine::Ref<Engine::Object> piece, float delay);

    Engine::AudioClips breakSounds;

    Engine::Ref<Engine::RigidBody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    std::vector<Engine::Ref<Engine::RigidBody>> _childRigidBodies;
    std::vector<Engine::Ref<Engine::Collider>> _childColliders;
    bool _isBreak = false;
};

} // namespace Blocks
