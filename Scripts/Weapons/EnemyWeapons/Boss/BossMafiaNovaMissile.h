#pragma once

#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"

namespace Weapons::EnemyWeapons::Boss {

/// The dockmaster's rocket: it bursts in a blast of his own, and never falls from a dead boss.
class BossMafiaNovaMissile final : public ExplosionMissile {
public:
    static void Describe(Engine::Schema<BossMafiaNovaMissile>& schema);

    /// Flies nose first, as a rocket does.
    void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos) override;
    void Drop() override {}
};

} // namespace Weapons::EnemyWeapons::Boss
