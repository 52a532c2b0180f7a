/*
 * Plays a second effect ahead of the ordinary muzzle flash, and lets the presence of that effect
 * decide whether either plays.
 */
#include "Scripts/Weapons/EnemyWeapons/Bazooka.h"

#include "Scripts/Utils/Effects.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Bazooka::Describe(Schema<Bazooka>& schema)
{
    schema.Extends<Gun>();
    schema.Field("shootEffect2", &Bazooka::shootEffect2);
}

void Bazooka::Shoot()
{
    if (!shootEffect2)
        return;
    Utils::PlayEffect(shootEffect2);
    Gun::Shoot();
}

} // namespace Weapons::EnemyWeapons
