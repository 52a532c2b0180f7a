/*
 * Strikes at a hero who walks into the trigger zone. Entering sets the zone flag and calls Attack,
 * which runs DoAttack as a routine: the enemy's own steps from IMeleer, with the two configured
 * waits between them. Leaving, or a hero object that is gone or inactive, clears the flag but does
 * not stop the attack.
 */
#include "Scripts/Characters/EnemyProperties/Meleer.h"

#include "Engine/Core/Names.h"
#include "Scripts/Managers/LevelManager.h"

#include <algorithm>

using namespace Engine;

namespace Characters::EnemyProperties {

void Meleer::Describe(Schema<Meleer>& schema)
{
    schema.Field("attackDelayTime", &Meleer::attackDelayTime).AtLeast(0);
    schema.Field("waitToFinishAttackTime", &Meleer::waitToFinishAttackTime).AtLeast(0);
    schema.Field("resetAttack", &Meleer::resetAttack);
    schema.AfterLoad(&Meleer::CheckEnemy);
}

void Meleer::CancelActions()
{
    attackCoroutine.Stop();
    isAttacking = false;
}

void Meleer::Attack()
{
    // `isAttacking` falls before the recovery step, so an attack asked for during recovery cuts it
    // short even without `resetAttack`.
    if (!resetAttack && isAttacking)
        return;
    CancelActions();
    attackCoroutine = StartRoutine(DoAttack());
}

Routine Meleer::DoAttack()
{
    const Ref<Hero> hero = Managers::LevelManager::Instance ? Managers::LevelManager::Instance->currentHero : nullptr;
    // No attack begins without a living hero; his death later on does not end the sequence.
    if (enemy->isDead || !hero || hero->isDead)
        co_return;
    isAttacking = true;
    co_await StartRoutine(property()->OnStartAttack());
    co_await Seconds(attackDelayTime);
    co_await StartRoutine(property()->OnDuringAttack());
    co_await Seconds(waitToFinishAttackTime);
    enemy->ChangeAnimationState(NameOf(AnimationType::Idle), Character::UsualTransition);
    isAttacking = false;
    co_await StartRoutine(property()->OnFinishAttack());
}

void Meleer::OnUpdate()
{
    // A hero who is switched off or destroyed inside the zone never leaves it by a notice. A revived hero must not
    // be struck for where the last one fell.
    if (inAttackZone && !(_heroInZone && _heroInZone->IsActive()))
        inAttackZone = false;
}

void Meleer::OnTriggerEnter(Collider& other)
{
    if (!other.GetObject().HasTag("Player"))
        return;
    // Set before Attack, so the steps already see the hero as inside.
    inAttackZone = true;
    _heroInZone = &other;
    Attack();
}

void Meleer::OnTriggerExit(Collider& other)
{
    if (other.GetObject().HasTag("Player"))
        inAttackZone = false;
}

void Meleer::CheckEnemy() const
{
    const Object& object = GetObject();
    // The cast gives null for a missing enemy as well as for one of the wrong kind, so DoAttack
    // can use property() without a test.
    ExpectContent(dynamic_cast<IMeleer*>(object.GetComponent<Enemy>()) != nullptr,
                  "an enemy with a melee attack of its own beside the Meleer");
    const auto isZone = [](const auto& component) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        return collider && collider->IsTrigger();
    };
    ExpectContent(std::ranges::any_of(object.GetComponents(), isZone), "a trigger beside the Meleer, for its zone");
}

} // namespace Characters::EnemyProperties
