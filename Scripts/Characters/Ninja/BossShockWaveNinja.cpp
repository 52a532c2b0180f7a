/*
 * Drives a close-range attack whose stages come in through the melee interface, with a Boss and a
 * shock wave doing the work. The start turns him, waits and then winds up with the invulnerable
 * effect on; the middle stage releases the wave and turns the effect off. Whatever breaks an
 * attack off has to stop both the Meleer and the wave, as AddDamage, OnMoveComplete and Die do.
 */
#include "Scripts/Characters/Ninja/BossShockWaveNinja.h"

#include "Engine/Core/Names.h"
#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Meleer.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Weapons/ShockWave.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Ninja {

void BossShockWaveNinja::Describe(Schema<BossShockWaveNinja>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("shockWave", &BossShockWaveNinja::shockWave).Required();
    schema.Field("shockWaveExplosionSfx", &BossShockWaveNinja::shockWaveExplosionSfx);
    schema.Field("prepareSfx", &BossShockWaveNinja::prepareSfx);
    schema.AfterLoad(&BossShockWaveNinja::CheckParts);
}

void BossShockWaveNinja::AddDamage()
{
    if (_boss->invulnerable)
        return;
    _boss->OnAddDamage();
    _meleer->CancelActions();
    shockWave->CancelAttack();
}

bool BossShockWaveNinja::FlipCondition() const
{
    const Hero* hero = CurrentHero();
    // With no hero he keeps his present facing. Otherwise equal x counts as left: a hero at 4 and
    // a boss at 4 give 4 <= 4, so true.
    if (!hero)
        return isFlip;
    return hero->chest->GetPosition().x <= chest->GetPosition().x;
}

Routine BossShockWaveNinja::OnStartAttack()
{
    constexpr float TurnTime = 0.25f;
    if (isDead)
        co_return;
    Flip(FlipCondition());
    co_await Seconds(TurnTime);
    // A hit in the turn stops the attack, and then he does not wind up.
    if (!_meleer->isAttacking)
        co_return;
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), UsualTransition);
    SoundManager::Instance->PlaySfx(prepareSfx, 1);
    _boss->RunCountDown(_meleer->attackDelayTime);
    // Comes after the turn, which leaves those 0.25 seconds open to a hit, and stays on until
    // OnDuringAttack turns it off.
    _boss->SetInvulnerableEffect(true);
}

Routine BossShockWaveNinja::OnDuringAttack()
{
    if (isDead)
        co_return;
    shockWave->Attack();
    _boss->SetInvulnerableEffect(false);
    SoundManager::Instance->PlaySfx(shockWaveExplosionSfx, 1);
}

Routine BossShockWaveNinja::OnFinishAttack()
{
    // The wave and the effect were dealt with in the stage before, so nothing is left to do.
    co_return;
}

void BossShockWaveNinja::Flip(bool val)
{
    _boss->Flip(val);
}

void BossShockWaveNinja::OnCreate()
{
    Enemy::OnCreate();
    _boss = BindPropertyBelow<EnemyProperties::Boss>(*this);
    _meleer = BindProperty<EnemyProperties::Meleer>(*this);
    // The Boss keeps this callback, so it holds a Ref and tests it before calling, in case this
    // enemy is gone.
    _boss->OnMoveComplete = [self = Ref(this)] {
        if (self)
            self->OnMoveComplete();
    };
}

void BossShockWaveNinja::OnMoveComplete()
{
    // An attack that a hit broke into is over: he comes out of the teleport standing, not winding up.
    if (!_meleer->isAttacking)
        return;
    _meleer->CancelActions();
    shockWave->CancelAttack();
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Appear), UsualTransition);
}

void BossShockWaveNinja::Die()
{
    // All three are stopped before the base death, so that no wave bursts out after it, and the
    // Boss is told last.
    _boss->CancelActions();
    _meleer->CancelActions();
    shockWave->CancelAttack();
    Enemy::Die();
    _boss->OnDead();
}

void BossShockWaveNinja::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Meleer>() != nullptr, "a Meleer beside the boss");
    ExpectContent(GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive) != nullptr,
                  "a Boss on it or below it");
}

} // namespace Characters::Ninja
