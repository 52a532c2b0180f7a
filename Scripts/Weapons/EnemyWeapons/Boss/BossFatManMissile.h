#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"

namespace Weapons::EnemyWeapons::Boss {

/// The glob that a missile boss spits: it waits out of sight in his mouth, trails its own sparks in flight, and never
/// falls from a dead boss.
class BossFatManMissile final : public ExplosionMissile {
public:
    static void Describe(Engine::Schema<BossFatManMissile>& schema);

    void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos) override;
    void Drop() override {}

protected:
    void Destroy() override;

private:
    Engine::Ref<Engine::ParticleSystem> missileEffect;
};

} // namespace Weapons::EnemyWeapons::Boss
