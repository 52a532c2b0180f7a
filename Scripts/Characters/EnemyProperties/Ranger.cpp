/*
 * Decides frame by frame whether the enemy may attack, and runs each attack as one routine from
 * the turn to the next projectile in hand. The enemy supplies the aim and its own steps through
 * `IRanger`, while the timing and the order are kept here. The projectile's state gates the cycle:
 * it must be ready before an attack, and destroyed before it is prepared again.
 */
#include "Scripts/Characters/EnemyProperties/Ranger.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Utils/Util.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"

using namespace Engine;
using Managers::LevelManager;

namespace Characters::EnemyProperties {
namespace {

Hero* LivingHero()
{
    Hero* hero = LevelManager::Instance ? LevelManager::Instance->currentHero.Get() : nullptr;
    return hero && !hero->isDead ? hero : nullptr;
}

/// Nothing stands between the two chests.
bool CanSee(const Character& from, const Character& to)
{
    const Vec3 start = from.chest->GetPosition();
    const Vec3 direction = Normalized(to.chest->GetPosition() - start);
    // Chests at one point give no direction to cast along.
    if (direction == Vec3{0})
        return false;
    const std::optional<RaycastHit> hit = Utils::Util::GetRaycastHit(start, direction);
    // What the ray hits must be the hero himself; a ray that hits nothing counts as no sight.
    return hit && hit->collider->GetObject().HasTag("Player");
}

} // namespace

void Ranger::Describe(Schema<Ranger>& schema)
{
    schema.Field("attackDelayTime", &Ranger::attackDelayTime).AtLeast(0);
    schema.Field("attackCountDown", &Ranger::attackCountDown).AtLeast(0);
    schema.AfterLoad(&Ranger::CheckEnemy);
}

void Ranger::CancelActions()
{
    attackCoroutine.Stop();
}

void Ranger::StopAttack()
{
    active = false;
    CancelActions();
}

void Ranger::StartAttack()
{
    active = true;
    // An attack stopped during the wind-up never reaches the line that clears this flag, and
    // `CheckToAttack` would refuse for good.
    isAttacking = false;
    // The stopped routine would have prepared the next projectile at its end, so that falls to
    // this task. One that was never thrown is still ready and needs nothing.
    if (!missile()->isReady)
        PrepareWhenLanded();
}

void Ranger::OnUpdate()
{
    const Ref<Managers::GameManager>& game = Managers::GameManager::Instance;
    if (!active || enemy->isDead || !game || !game->startLevel)
        return;
    // Time spent stopped, or before the level starts, does not count towards the cool-down.
    timer += DeltaTime();
    if (CheckToAttack())
        Attack();
}

bool Ranger::CheckToAttack()
{
    if (isAttacking || !missile()->isReady || timer <= attackCountDown)
        return false;
    const Hero* hero = LivingHero();
    const Managers::CameraManager& camera = *Managers::CameraManager::Instance;
    return hero && camera.CheckObjectIsVisible(enemy->GetCollider()) &&
           camera.CheckObjectIsVisible(hero->GetCollider()) && CanSee(*enemy, *hero);
}

void Ranger::Attack()
{
    // The last attack may still be waiting in its tail, after `isAttacking` was cleared.
    CancelActions();
    attackCoroutine = StartRoutine(DoAttack());
}

Routine Ranger::DoAttack()
{
    constexpr float TurnTime = 0.01f;    ///< Seconds between turning to the hero and winding up.
    constexpr float IdleTime = 0.5f;     ///< Seconds from the follow-through to standing idle.
    constexpr float NextMissileTime = 1; ///< Seconds from the landing of the projectile to the next in hand.
    if (enemy->isDead || !LivingHero())
        co_return;
    // The cool-down runs from here, not from the throw: with the defaults, 1.1 s of its 1.5 s pass
    // in the wind-up delay alone.
    timer = 0;
    enemy->Flip(property()->FlipCondition());
    co_await Seconds(TurnTime);
    isAttacking = true;
    co_await StartRoutine(property()->OnStartAttack());
    co_await Seconds(attackDelayTime);
    co_await StartRoutine(property()->OnDuringAttack());
    // He turns again, for a hero who has crossed over during the wind-up.
    enemy->Flip(property()->FlipCondition());
    // Read after `OnDuringAttack`, in which the enemy may still move things, as one that sets its
    // projectile at its mouth does.
    _attackDirection = property()->GetAttackDirection();
    missile()->Shoot(_attackDirection, property()->GetCheckPosition());
    isAttacking = false;
    co_await StartRoutine(property()->OnFinishAttack());
    co_await Seconds(IdleTime);
    enemy->PlayIdleAnimation();
    co_await Until([this] { return missile()->isDestroy; });
    co_await Seconds(NextMissileTime);
    missile()->Prepare();
}

Weapons::EnemyWeapons::EnemyWeaponMissile* Ranger::missile() const
{
    return enemy->GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeaponMissile>();
}

// Runs apart from `attackCoroutine`, so `CancelActions` does not stop it.
Task Ranger::PrepareWhenLanded()
{
    co_await Until([this] { return missile()->isDestroy; });
    missile()->Prepare();
}

void Ranger::CheckEnemy() const
{
    // The rest of the class uses `property()` and `missile()` without a null test, and relies on
    // these two conditions.
    const Enemy* owner = GetObject().GetComponent<Enemy>();
    ExpectContent(dynamic_cast<const IRanger*>(owner) != nullptr, "an enemy with a ranged attack beside the Ranger");
    ExpectContent(owner->GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeaponMissile>() != nullptr,
                  "a projectile as the \"enemyWeapon\" of an enemy with a Ranger");
}

} // namespace Characters::EnemyProperties
