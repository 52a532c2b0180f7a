#include "Scripts/Characters/Gangster/BossFatMan.h"

#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/Effects.h"
#include "Scripts/Utils/PlayPlane.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Gangster {

void BossFatMan::Describe(Schema<BossFatMan>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("muzzleShootEffect", &BossFatMan::muzzleShootEffect);
    schema.Field("mouth", &BossFatMan::mouth).Required();
    schema.Field("attackSfx", &BossFatMan::attackSfx);
    schema.Field("prepareAttackSfx", &BossFatMan::prepareAttackSfx);
    schema.AfterLoad(&BossFatMan::CheckParts);
}

void BossFatMan::AddDamage()
{
    if (boss().invulnerable)
        return;
    boss().OnAddDamage();
    ranger().StopAttack();
}

Vec3 BossFatMan::GetAttackDirection()
{
    // With the hero gone there is nothing to aim at: a shot along nothing finds no wall and leaves the missile ready.
    const Hero* hero = CurrentHero();
    if (!hero)
        return Vec3{0};
    return Utils::FlatDirection(mouth->GetPosition(), hero->GetObject().GetPosition());
}

Vec3 BossFatMan::GetCheckPosition()
{
    // The hero's position is at his feet, on the floor's surface, and a ray that starts there ignores that floor: a
    // boss above him would find no wall and never fire. So the search starts a hair short of his feet.
    constexpr float ShortOfFeet = 0.05f;
    const Hero* hero = CurrentHero();
    if (!hero)
        return mouth->GetPosition();
    return hero->GetObject().GetPosition() - GetAttackDirection() * ShortOfFeet;
}

Routine BossFatMan::OnStartAttack()
{
    if (isDead)
        co_return;
    Flip(FlipCondition());
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), UsualTransition);
    boss().RunCountDown(ranger().attackDelayTime);
    SoundManager::Instance->PlaySfx(prepareAttackSfx, 1);
}

Routine BossFatMan::OnDuringAttack()
{
    if (isDead)
        co_return;
    SoundManager::Instance->PlaySfx(attackSfx, 1);
    Utils::PlayEffect(muzzleShootEffect);
    enemyWeapon->GetObject().SetPosition(mouth->GetPosition());
}

Routine BossFatMan::OnFinishAttack()
{
    co_return;
}

bool BossFatMan::FlipCondition()
{
    const Hero* hero = CurrentHero();
    return hero && hero->chest->GetPosition().x <= mouth->GetPosition().x;
}

void BossFatMan::Flip(bool val)
{
    boss().Flip(val);
}

void BossFatMan::OnCreate()
{
    Enemy::OnCreate();
    _ranger = BindProperty<EnemyProperties::Ranger>(*this);
    _boss = BindPropertyBelow<EnemyProperties::Boss>(*this);
    _boss->OnMoveComplete = [ranger = _ranger] {
        if (ranger)
            ranger->StartAttack();
    };
}

void BossFatMan::Die()
{
    boss().CancelActions();
    Enemy::Die();
    boss().OnDead();
}

void BossFatMan::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Ranger>() != nullptr, "a Ranger beside it");
    ExpectContent(GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive) != nullptr,
                  "a Boss on it or below it");
}

} // namespace Characters::Gangster
