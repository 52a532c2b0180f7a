/*
 * Wraps the base flight in an effect that plays at launch and is hidden before the blast.
 */
#include "Scripts/Weapons/EnemyWeapons/Boss/BossFatManMissile.h"

#include "Scripts/Utils/Effects.h"

using namespace Engine;

namespace Weapons::EnemyWeapons::Boss {

void BossFatManMissile::Describe(Schema<BossFatManMissile>& schema)
{
    schema.Extends<ExplosionMissile>();
    schema.Field("missileEffect", &BossFatManMissile::missileEffect);
}

void BossFatManMissile::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    Utils::PlayEffect(missileEffect);
    ExplosionMissile::Shoot(dir, checkPos);
    // The base call stores `direction`, so the turn comes after it. A straight flight gets no
    // other turn.
    FaceAlong(direction);
}

void BossFatManMissile::Destroy()
{
    if (missileEffect)
        missileEffect->GetObject().SetActive(false);
    ExplosionMissile::Destroy();
}

} // namespace Weapons::EnemyWeapons::Boss
