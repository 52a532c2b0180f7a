#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Managers/VfxData.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"

namespace Weapons::EnemyWeapons {

/// A projectile that blows up where it ends: at its wall, on a shield, on the hero, or where the kunai meets it.
/// It passes through every other wall and through enemies.
class ExplosionMissile : public EnemyWeaponMissile {
public:
    static void Describe(Engine::Schema<ExplosionMissile>& schema);

    void Prepare() override;

protected:
    void Destroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    float explosionRadius = 1;
    float explosionForce = 50;
    EffectType effectType = EffectType::None;
    Engine::AudioClips explosionSounds;
    bool destroyByHeroWeapon = false; ///< The kunai set it off, and the hero is spared.
};

} // namespace Weapons::EnemyWeapons
