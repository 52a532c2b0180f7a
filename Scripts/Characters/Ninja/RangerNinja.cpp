#include "Scripts/Characters/Ninja/RangerNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;

namespace Characters::Ninja {
namespace {

/// Null while there is no hero: a revive can destroy him in the middle of an attack.
Hero* CurrentHero()
{
    return Managers::LevelManager::Instance ? Managers::LevelManager::Instance->currentHero.Get() : nullptr;
}

} // namespace

void RangerNinja::Describe(Schema<RangerNinja>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("throwSfx", &RangerNinja::throwSfx);
    schema.AfterLoad(&RangerNinja::CheckRanger);
}

Vec3 RangerNinja::GetAttackDirection()
{
    constexpr float Shortest = 0.00001f;
    const Hero* hero = CurrentHero();
    if (!hero)
        return Vec3{0};
    const Vec3 offset = hero->chest->GetPosition() - chest->GetPosition();
    const float length = glm::length(offset);
    Vec3 direction = length < Shortest ? Vec3{0} : offset / length;
    // Flattened after the division, and not made a unit again: the flight takes only its course from it.
    direction.z = 0;
    return direction;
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
    ranger = GetObject().GetComponent<EnemyProperties::Ranger>();
    ranger->SetEnemy(*this);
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
