/*
 * Turns the beam calls of a jetpack boss into shots and stops of his laser gun, and sheds wings
 * and gun when he dies.
 */
#include "Scripts/Characters/Mafia/BossMafiaLaser.h"

#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaLaserGun.h"

using namespace Engine;

namespace Characters::Mafia {

void BossMafiaLaser::Describe(Schema<BossMafiaLaser>& schema)
{
    schema.Extends<BossJetpackLaser>();
    schema.Field("wings", &BossMafiaLaser::wings);
    schema.AfterLoad(&BossMafiaLaser::CheckGun);
}

void BossMafiaLaser::BeamOn()
{
    Laser().Shoot();
}

void BossMafiaLaser::BeamOff()
{
    Laser().Stop();
}

void BossMafiaLaser::Die()
{
    StopForGood();
    // An empty entry in the list is passed over, so a missing wing does not keep the others from
    // falling.
    for (const Ref<Weapons::EnemyWeapons::EnemyWeapon>& wing : wings)
        if (wing)
            wing->Drop();
    // The enemy's own death drops the gun too.
    Enemy::Die();
    boss().OnDead();
}

Weapons::EnemyWeapons::Boss::BossMafiaLaserGun& BossMafiaLaser::Laser() const
{
    // Dereferenced without a test: the enemy weapon has to be a BossMafiaLaserGun, which CheckGun
    // expects after load.
    return *GetEnemyWeapon<Weapons::EnemyWeapons::Boss::BossMafiaLaserGun>();
}

void BossMafiaLaser::CheckGun() const
{
    ExpectContent(GetEnemyWeapon<Weapons::EnemyWeapons::Boss::BossMafiaLaserGun>() != nullptr,
                  "a BossMafiaLaserGun as the \"enemyWeapon\"");
}

} // namespace Characters::Mafia
