#pragma once

#include "Scripts/Characters/Mafia/BossJetpackLaser.h"

namespace Weapons::EnemyWeapons {
class EnemyWeapon;
namespace Boss {
class BossMafiaLaserGun;
}
} // namespace Weapons::EnemyWeapons

namespace Characters::Mafia {

/// The mafia's jetpack boss: he hovers, aims a laser gun down across the room and flies from wall to wall with the
/// beam on. The gun is his weapon, and his wings fall off when he dies.
class BossMafiaLaser final : public BossJetpackLaser {
public:
    static void Describe(Engine::Schema<BossMafiaLaser>& schema);

protected:
    void BeamOn() override;
    void BeamOff() override;
    void Die() override;

private:
    Weapons::EnemyWeapons::Boss::BossMafiaLaserGun& Laser() const;
    void CheckGun() const;

    std::vector<Engine::Ref<Weapons::EnemyWeapons::EnemyWeapon>> wings;
};

} // namespace Characters::Mafia
