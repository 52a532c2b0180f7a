/*
 * Runs a melee enemy's attack in three stages on top of a patrol, a shield and a melee component.
 * The start halts the patrol and lowers the shield, the middle stage kills the hero if he is in
 * the zone at that moment, and the finish raises the shield and resumes the patrol. Each stage
 * checks for death first, since it may come between two stages.
 */
#include "Scripts/Characters/Mafia/ShieldBatonMafia.h"

#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Meleer.h"
#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Mafia {

void ShieldBatonMafia::Describe(Schema<ShieldBatonMafia>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("attackSfx", &ShieldBatonMafia::attackSfx);
    schema.Field("hitSfx", &ShieldBatonMafia::hitSfx);
    schema.AfterLoad(&ShieldBatonMafia::CheckParts);
}

// The interface asks for this, but the end of a move starts nothing here: attacks come in through
// OnStartAttack.
void ShieldBatonMafia::OnMoveComplete() {}

Routine ShieldBatonMafia::OnStartAttack()
{
    if (isDead)
        co_return;
    _movable->CancelActions();
    _shieldable->SetShieldActive(false);
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Attack), UsualTransition);
}

Routine ShieldBatonMafia::OnDuringAttack()
{
    Hero* hero = LiveHero();
    if (isDead || !hero)
        co_return;
    // The swing is heard even when it misses; the hit needs the hero in the zone now, not at the
    // start of the attack.
    SoundManager::Instance->PlaySfx(attackSfx, 1);
    if (_meleer->inAttackZone) {
        hero->SetDead();
        SoundManager::Instance->PlaySfx(hitSfx, 1);
    }
}

Routine ShieldBatonMafia::OnFinishAttack()
{
    // Die has dropped the shield by then, so a dead enemy must not raise it or walk on.
    if (isDead)
        co_return;
    _shieldable->SetShieldActive(true);
    _movable->CheckToMove();
}

void ShieldBatonMafia::OnCreate()
{
    Enemy::OnCreate();
    // The patrol goes first, so that its facings are there before the others act.
    _movable = BindProperty<EnemyProperties::Movable>(*this);
    _shieldable = BindProperty<EnemyProperties::Shieldable>(*this);
    _meleer = BindProperty<EnemyProperties::Meleer>(*this);
}

void ShieldBatonMafia::Die()
{
    Enemy::Die();
    _shieldable->DropShield();
    _meleer->CancelActions();
    _movable->CancelActions();
}

void ShieldBatonMafia::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Movable>() != nullptr, "a Movable beside it");
    ExpectContent(GetObject().GetComponent<EnemyProperties::Shieldable>() != nullptr, "a Shieldable beside it");
    ExpectContent(GetObject().GetComponent<EnemyProperties::Meleer>() != nullptr, "a Meleer beside it");
}

} // namespace Characters::Mafia
