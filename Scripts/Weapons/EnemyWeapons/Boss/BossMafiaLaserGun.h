#pragma once

#include "Scripts/Weapons/EnemyWeapons/Gun.h"

namespace Weapons::EnemyWeapons::Boss {

/// The laser boss's gun. It fires nothing: it switches its beam on and off, and while the beam is on it holds it at
/// the muzzle, along the barrel and in the plane of play, so that the beam goes wherever the arm swings the gun.
class BossMafiaLaserGun final : public Gun {
public:
    static void Describe(Engine::Schema<BossMafiaLaserGun>& schema);

    /// Beam on. There is no muzzle flash.
    void Shoot() override;
    /// Beam off.
    void Stop();

private:
    void OnUpdate() override;
    void Follow() const;

    Engine::Ref<Engine::Object> laserObject; ///< Off until the first shot.
    bool _active = false;
};

} // namespace Weapons::EnemyWeapons::Boss
