#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Task.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"

namespace Weapons::EnemyWeapons {
class EnemyWeaponMissile;
}

namespace Characters::EnemyProperties {

/// A ranged attack with the enemy's own projectile: once the attempt has begun, whenever the projectile is in hand,
/// the cool-down is over and the hero is in plain sight on screen, it winds up, throws and takes a new one.
class Ranger : public EnemyProperty<IRanger> {
public:
    static void Describe(Engine::Schema<Ranger>& schema);

    /// Stops the attack under way. The enemy's own steps that have begun go on.
    virtual void CancelActions();
    /// Attacks no more until `StartAttack`.
    virtual void StopAttack();
    /// Takes up attacking again, with a new projectile in hand once the last one has landed.
    virtual void StartAttack();

    /// The direction of the last shot; zero before the first.
    const Engine::Vec3& attackDirection() const { return _attackDirection; }

    float attackDelayTime = 1.1f; ///< Seconds of game time from the wind-up to the throw.
    float attackCountDown = 1.5f; ///< Seconds of game time from the start of one attack to the next.

protected:
    void OnAwake() override {}
    void OnUpdate() override;
    virtual bool CheckToAttack();
    virtual void Attack();
    virtual Engine::Routine DoAttack();

    Weapons::EnemyWeapons::EnemyWeaponMissile* missile() const;

    bool isAttacking = false; ///< From the wind-up to the throw.
    float timer = 0;          ///< Seconds of game time since the last attack began, counted while it may attack.
    Engine::RoutineHandle attackCoroutine;
    bool active = true;

private:
    Engine::Task PrepareWhenLanded();
    void CheckEnemy() const;

    Engine::Vec3 _attackDirection{0};
};

} // namespace Characters::EnemyProperties
