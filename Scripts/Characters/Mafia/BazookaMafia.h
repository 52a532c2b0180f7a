#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"

#include <optional>

namespace Characters::EnemyProperties {
class Aimable;
class Ranger;
} // namespace Characters::EnemyProperties

namespace Weapons::EnemyWeapons {
class Gun;
} // namespace Weapons::EnemyWeapons

namespace Characters::Mafia {

/// Shoulders a bazooka, swings it onto the hero over the wind-up and fires a rocket from the muzzle.
class BazookaMafia : public Enemy, public EnemyProperties::IRanger {
public:
    static void Describe(Engine::Schema<BazookaMafia>& schema);

    /// Along the barrel, from its tail to its tip.
    Engine::Vec3 GetAttackDirection() override;
    /// The aimed point, so that the rocket flies to the first wall behind it.
    Engine::Vec3 GetCheckPosition() override;
    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    bool FlipCondition() override;

protected:
    void OnCreate() override;
    void Die() override;

    Engine::Ref<Weapons::EnemyWeapons::Gun> gun; ///< The bazooka itself. The rocket is the enemy's weapon.
    Engine::AudioClips shootSfx;
    Engine::AudioClip* aimSfx = nullptr;
    Engine::Ref<EnemyProperties::Aimable> aimable;
    Engine::Ref<EnemyProperties::Ranger> ranger;

private:
    void CheckParts() const;
    /// Where the shot is judged from: the aimed point, or the hero's chest when no aim has begun. None without a hero.
    std::optional<Engine::Vec3> FindAimPoint() const;
};

} // namespace Characters::Mafia
