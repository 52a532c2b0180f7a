#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Media/AudioClip.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"

namespace Weapons::EnemyWeapons {

/// A pistol bullet. It kills the hero, until the attempt has ended, and stops at the first wall or at the kunai.
/// Shields and enemies it passes by.
class BulletPistol final : public EnemyWeaponMissile {
public:
    static void Describe(Engine::Schema<BulletPistol>& schema);

    void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos) override;

private:
    void Destroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::AudioClips blockSfx;
    Engine::AudioClips hitHeroSfx;
};

} // namespace Weapons::EnemyWeapons
