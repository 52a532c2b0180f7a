#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"

namespace Weapons::EnemyWeapons {

/// A bazooka's rocket, with a smoke trail. It waits out of sight, and never falls from a dead owner.
class Rocket final : public ExplosionMissile {
public:
    static void Describe(Engine::Schema<Rocket>& schema);

    void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos) override;
    void Drop() override {}

protected:
    /// A rocket fired on an arc keeps low.
    float height() const override { return 0.25f; }

private:
    Engine::Ref<Engine::TrailRenderer> trail;
};

} // namespace Weapons::EnemyWeapons
