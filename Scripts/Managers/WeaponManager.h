#pragma once

#include "Engine/Loading/Schema.h"
#include "Scripts/Weapons/HeroWeapons/Kunai.h"

namespace Managers {

/// Keeps the one kunai, which every hero is handed in turn.
class WeaponManager final : public Engine::Component {
public:
    static inline Engine::Ref<WeaponManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<WeaponManager>& schema)
    {
        schema.Field("kunai", &WeaponManager::kunai).Required();
    }

    /// The kunai, which the main camera follows.
    Weapons::HeroWeapons::HeroWeapon& GetCurrentHeroWeapon() const { return *kunai; }

private:
    void OnCreate() override { Instance = this; }

    Engine::Ref<Weapons::HeroWeapons::Kunai> kunai;
};

} // namespace Managers
