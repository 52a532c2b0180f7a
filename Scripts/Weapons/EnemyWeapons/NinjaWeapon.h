#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Media/AudioClip.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"

namespace Weapons::EnemyWeapons {

/// A blade that a ninja throws. It cuts down everyone it passes through, friend or foe, and flies on; only its own
/// wall, a shield or the kunai stops it.
class NinjaWeapon : public EnemyWeaponMissile {
public:
    static void Describe(Engine::Schema<NinjaWeapon>& schema);

    void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos) override;
    void Prepare() override;
    void Drop() override;

protected:
    void OnUpdate() override;
    void Destroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::AudioClips impactSfx;
};

} // namespace Weapons::EnemyWeapons
