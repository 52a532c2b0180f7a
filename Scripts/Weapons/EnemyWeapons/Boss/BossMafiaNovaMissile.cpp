/*
 * Turns the rocket once, at launch: the base call has stored `direction` by then, and a straight
 * flight does not turn it later.
 */
#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaNovaMissile.h"

using namespace Engine;

namespace Weapons::EnemyWeapons::Boss {

void BossMafiaNovaMissile::Describe(Schema<BossMafiaNovaMissile>& schema)
{
    schema.Extends<ExplosionMissile>();
}

void BossMafiaNovaMissile::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    ExplosionMissile::Shoot(dir, checkPos);
    FaceAlong(direction);
}

} // namespace Weapons::EnemyWeapons::Boss
