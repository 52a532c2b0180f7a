#include "Scripts/Characters/Mafia/BombMafia.h"

#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;
using Managers::LevelManager;

namespace Characters::Mafia {
namespace {

constexpr float Crouch = 0.25f; ///< Seconds between turning to the hero and the wind-up.

} // namespace

void BombMafia::Describe(Schema<BombMafia>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("hand", &BombMafia::hand).Required();
    schema.Field("throwSfx", &BombMafia::throwSfx);
    schema.AfterLoad(&BombMafia::CheckParts);
}

Vec3 BombMafia::GetAttackDirection()
{
    constexpr float Touching = 1e-5f;
    const Hero* hero = LevelManager::Instance->currentHero.Get();
    if (!hero)
        return Vec3{0};
    const Vec3 way = hero->GetObject().GetPosition() - hand->GetPosition();
    if (glm::length(way) <= Touching)
        return Vec3{0};
    Vec3 direction = way / glm::length(way);
    direction.z = 0;
    return direction;
}

Vec3 BombMafia::GetCheckPosition()
{
    const Hero* hero = LevelManager::Instance->currentHero.Get();
    return hero ? hero->GetObject().GetPosition() : hand->GetPosition();
}

Routine BombMafia::OnStartAttack()
{
    if (isDead)
        co_return;
    Flip(FlipCondition());
    co_await Seconds(Crouch);
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), UsualTransition);
}

Routine BombMafia::OnDuringAttack()
{
    if (!isDead)
        Managers::SoundManager::Instance->PlaySfx(throwSfx, 1);
    co_return;
}

Routine BombMafia::OnFinishAttack()
{
    co_return;
}

bool BombMafia::FlipCondition()
{
    const Hero* hero = LevelManager::Instance->currentHero.Get();
    // With no hero there is no one to turn to.
    return hero ? hero->chest->GetPosition().x >= chest->GetPosition().x : isFlip;
}

void BombMafia::OnCreate()
{
    Enemy::OnCreate();
    _ranger = GetObject().GetComponent<EnemyProperties::Ranger>();
    _ranger->SetEnemy(*this);
}

void BombMafia::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Ranger>() != nullptr, "a Ranger beside it");
}

} // namespace Characters::Mafia
