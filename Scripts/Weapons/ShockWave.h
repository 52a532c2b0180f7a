#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Timing/Tween.h"

namespace Weapons {

/// The ring that a blow on the ground sends out. Its trigger grows with the drawn ring, by the same curve, and the
/// hero dies where the two meet him.
class ShockWave final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShockWave>& schema);

    /// Sends out a ring.
    void Attack();
    /// The ring stops killing at once. What is drawn of it plays out.
    void CancelAttack();

    /// The trigger's radius now, in the object's units.
    float GetRadius() const;
    bool IsAttacking() const { return _isAttacking; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void SetRadius(float radius);
    void CheckContent() const;
    /// The curve at `share` of the ring's life, straight between keys.
    float GrowthAt(float share) const;

    float _range = 0.8f; ///< The trigger's radius when the ring is full grown, in the object's units.

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::SphereCollider> _collider;
    std::vector<float> _curve; ///< The drawn ring's growth, a key every hundredth of its life.
    Engine::Ref<Engine::Tween> _tweener;
    bool _isAttacking = false;
};

} // namespace Weapons
