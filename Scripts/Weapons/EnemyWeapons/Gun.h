#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

namespace Weapons::EnemyWeapons {

/// A gun in an enemy's hands. It fires nothing itself: it flashes, and says where its barrel points.
class Gun : public EnemyWeapon {
public:
    static void Describe(Engine::Schema<Gun>& schema);

    /// The muzzle.
    virtual Engine::Object* GetGunTip() const { return tip.Get(); }
    /// From the rear of the barrel to the muzzle, at unit length; zero when the two meet. It may leave the plane.
    virtual Engine::Vec3 GetDirection() const;
    /// The muzzle flash.
    virtual void Shoot();

protected:
    Engine::Ref<Engine::ParticleSystem> shootEffect;
    Engine::Ref<Engine::Object> tip;
    Engine::Ref<Engine::Object> tail;
};

} // namespace Weapons::EnemyWeapons
