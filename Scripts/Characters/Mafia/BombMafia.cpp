/*
 * Turns to the hero, pauses, then plays the throwing animation and its sound, and supplies the
 * direction and check position of the throw. The hero is looked up afresh at each question, and
 * each answer has a fallback for when he is gone.
 */
#include "Scripts/Characters/Mafia/BombMafia.h"

#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/PlayPlane.h"

using namespace Engine;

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
    const Hero* hero = CurrentHero();
    return hero ? Utils::FlatDirection(hand->GetPosition(), hero->GetObject().GetPosition()) : Vec3{0};
}

Vec3 BombMafia::GetCheckPosition()
{
    const Hero* hero = CurrentHero();
    return hero ? hero->GetObject().GetPosition() : hand->GetPosition();
}

Routine BombMafia::OnStartAttack()
{
    if (isDead)
        co_return;
    // The facing is settled before the pause and not corrected after it, even if the hero crosses
    // over in that 0.25 s.
    Flip(FlipCondition());
    co_await Seconds(Crouch);
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), UsualTransition);
}

Routine BombMafia::OnDuringAttack()
{
    if (!isDead)
        Managers::SoundManager::Instance->PlaySfx(throwSfx, 1);
    // This makes the function a coroutine, which a Routine without any wait still has to be.
    co_return;
}

Routine BombMafia::OnFinishAttack()
{
    co_return;
}

// The comparison runs opposite to BazookaMafia's: a hero at x 5 and a chest at 3 give true, and so
// does an equal x.
bool BombMafia::FlipCondition()
{
    const Hero* hero = CurrentHero();
    // With no hero there is no one to turn to.
    return hero ? hero->chest->GetPosition().x >= chest->GetPosition().x : isFlip;
}

void BombMafia::OnCreate()
{
    Enemy::OnCreate();
    _ranger = BindProperty<EnemyProperties::Ranger>(*this);
}

void BombMafia::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Ranger>() != nullptr, "a Ranger beside it");
}

} // namespace Characters::Mafia
