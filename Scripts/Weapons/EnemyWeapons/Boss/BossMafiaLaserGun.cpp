#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaLaserGun.h"

#include "Scripts/Utils/PlayPlane.h"

using namespace Engine;

namespace Weapons::EnemyWeapons::Boss {

void BossMafiaLaserGun::Describe(Schema<BossMafiaLaserGun>& schema)
{
    schema.Extends<Gun>();
    schema.Field("laserObject", &BossMafiaLaserGun::laserObject).Required();
}

void BossMafiaLaserGun::Shoot()
{
    _active = true;
    // Placed before it is switched on, so that its first frame casts from the muzzle and not from where it was left.
    Follow();
    laserObject->SetActive(true);
}

void BossMafiaLaserGun::Stop()
{
    _active = false;
    laserObject->SetActive(false);
}

void BossMafiaLaserGun::OnUpdate()
{
    if (_active)
        Follow();
}

void BossMafiaLaserGun::Follow() const
{
    const Vec3 along = Utils::OnPlane(GetDirection());
    laserObject->SetPosition(Utils::OnPlane(GetGunTip()->GetPosition()));
    // A barrel pointing straight at the camera has no direction in the plane; the beam keeps its last one.
    if (LengthSquared(along) > 0)
        laserObject->SetRotation(TurnBetween(Right, along));
}

} // namespace Weapons::EnemyWeapons::Boss
