/*
 * Reads the barrel's line from two objects that the content must supply, and plays the flash.
 */
#include "Scripts/Weapons/EnemyWeapons/Gun.h"

#include "Scripts/Utils/Effects.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Gun::Describe(Schema<Gun>& schema)
{
    schema.Extends<EnemyWeapon>();
    schema.Field("shootEffect", &Gun::shootEffect);
    schema.Field("tip", &Gun::tip).Required();
    schema.Field("tail", &Gun::tail).Required();
}

Vec3 Gun::GetDirection() const
{
    // A tail at (1, 1, 0) and a tip at (1, 4, 0) give (0, 1, 0).
    return Normalized(tip->GetPosition() - tail->GetPosition());
}

void Gun::Shoot()
{
    Utils::PlayEffect(shootEffect);
}

} // namespace Weapons::EnemyWeapons
