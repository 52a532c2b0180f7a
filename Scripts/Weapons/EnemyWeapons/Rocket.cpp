#include "Scripts/Weapons/EnemyWeapons/Rocket.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Rocket::Describe(Schema<Rocket>& schema)
{
    schema.Extends<ExplosionMissile>();
    schema.Field("trail", &Rocket::trail);
}

void Rocket::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    // The last flight's smoke would join the muzzle to where that one blew up.
    if (trail)
        trail->Clear();
    ExplosionMissile::Shoot(dir, checkPos);
    FaceAlong(direction);
}

} // namespace Weapons::EnemyWeapons
