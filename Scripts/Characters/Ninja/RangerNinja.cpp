#include "Scripts/Characters/Ninja/RangerNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/PlayPlane.h"

using namespace Engine;

namespace Characters::Ninja {

void RangerNinja::Describe(Schema<RangerNinja>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("throwSfx", &RangerNinja::throwSfx);
    schema.AfterLoad(&RangerNinja::CheckRanger);
}

Vec3 RangerNinja::GetAttackDirection()
{
    const Hero* hero = CurrentHero();
    return hero ? Utils::FlatDirection(chest->GetPosition(), hero->chest->GetPosition()) : Vec3{0};
}

Vec3 RangerNinja::GetCheckPosition()
{
    const Hero* hero = CurrentHero();
    // With no hero to look from, his own chest gives a shot that finds no wall, and so nothing is thrown.
    return hero ? hero->chest->GetPosition() : chest->GetPosition();
}

Routine RangerNinja::OnStartAttack()
{
    return WindUp(NameOf(AnimationType::Throw));
}

Routine RangerNinja::OnDuringAttack()
{
    if (!isDead)
        Managers::SoundManager::Instance->PlaySfx(throwSfx, 1);
    co_return;
}

Routine RangerNinja::OnFinishAttack()
{
    co_return;
}

bool RangerNinja::FlipCondition()
{
    const Hero* hero = CurrentHero();
    if (!hero)
        return isFlip;
    return hero->chest->GetPosition().x <= chest->GetPosition().x;
}

void RangerNinja::OnCreate()
{
    Enemy::OnCreate();
    ranger = BindProperty<EnemyProperties::Ranger>(*this);
}

Routine RangerNinja::WindUp(std::string state)
{
    constexpr float TurnTime = 0.25f;
    if (isDead)
        co_return;
    Flip(FlipCondition());
    co_await Seconds(TurnTime);
    // A dead ninja's state does not change, so one killed meanwhile falls without throwing.
    ChangeAnimationStateAcceptDuplicate(state, UsualTransition);
}

void RangerNinja::CheckRanger() const
{
    // The Ranger checks the weapon.
    ExpectContent(GetObject().GetComponent<EnemyProperties::Ranger>() != nullptr, "a \"Ranger\" beside the ninja");
}

} // namespace Characters::Ninja
