#pragma once

#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

namespace Weapons::EnemyWeapons {

/// The shield in an enemy's hand. What stops the kunai is the shield zone; this is only the thing that falls.
class Shield final : public EnemyWeapon {
public:
    static void Describe(Engine::Schema<Shield>& schema) { schema.Extends<EnemyWeapon>(); }
};

} // namespace Weapons::EnemyWeapons
