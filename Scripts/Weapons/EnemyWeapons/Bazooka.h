#pragma once

#include "Scripts/Weapons/EnemyWeapons/Gun.h"

namespace Weapons::EnemyWeapons {

/// A gun with a second blast out of its back. Without that one it shows no flash at all.
class Bazooka final : public Gun {
public:
    static void Describe(Engine::Schema<Bazooka>& schema);

    void Shoot() override;

private:
    Engine::Ref<Engine::ParticleSystem> shootEffect2;
};

} // namespace Weapons::EnemyWeapons
