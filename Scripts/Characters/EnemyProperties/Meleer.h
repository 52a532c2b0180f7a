#pragma once

#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"
#include "Scripts/Characters/EnemyProperties/IMeleer.h"

namespace Characters::EnemyProperties {

/// A close attack on the hero when he steps into the trigger on its object. The enemy's blow decides whether he dies,
/// by whether he is still in the zone.
class Meleer : public EnemyProperty<IMeleer> {
public:
    static void Describe(Engine::Schema<Meleer>& schema);

    /// Stops the attack under way. The enemy's own steps that have begun go on.
    virtual void CancelActions();

    float attackDelayTime = 0.7f;        ///< Seconds of game time from the wind-up to the blow.
    float waitToFinishAttackTime = 1.0f; ///< Seconds of game time from the blow back to "Idle".
    bool resetAttack = true;             ///< A new step into the zone starts the attack again.
    bool inAttackZone = false;           ///< The hero is inside its trigger.
    bool isAttacking = false;            ///< From the wind-up until it stands idle again.

protected:
    void OnAwake() override {}
    virtual void Attack();
    virtual Engine::Routine DoAttack();

    Engine::RoutineHandle attackCoroutine;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void CheckEnemy() const;

    Engine::Ref<Engine::Collider> _heroInZone;
};

} // namespace Characters::EnemyProperties
