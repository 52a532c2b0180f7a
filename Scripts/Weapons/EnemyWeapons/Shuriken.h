#pragma once

#include "Scripts/Weapons/EnemyWeapons/NinjaWeapon.h"

namespace Weapons::EnemyWeapons {

/// A throwing star, which spins as it flies.
class Shuriken final : public NinjaWeapon {
public:
    static void Describe(Engine::Schema<Shuriken>& schema);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Object> model;
};

} // namespace Weapons::EnemyWeapons
