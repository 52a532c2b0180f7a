/*
 * Spins the star's model while it is released and not destroyed; at 60 frames a second each update
 * turns it by 25 degrees.
 */
#include "Scripts/Weapons/EnemyWeapons/Shuriken.h"

#include "Engine/Core/Clock.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void Shuriken::Describe(Schema<Shuriken>& schema)
{
    schema.Extends<NinjaWeapon>();
    schema.Field("model", &Shuriken::model).Required();
}

void Shuriken::OnUpdate()
{
    constexpr float Spin = 1500; ///< Degrees a second.
    NinjaWeapon::OnUpdate();
    if (isRelease && !isDestroy)
        model->Rotate(Right, Spin * DeltaTime());
}

} // namespace Weapons::EnemyWeapons
