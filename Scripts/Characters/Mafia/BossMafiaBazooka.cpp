/*
 * Lets a Boss component found on or below a bazooka enemy handle his hits, turns, countdown and
 * death, and has the ranger start an attack whenever that Boss reports a completed move.
 */
#include "Scripts/Characters/Mafia/BossMafiaBazooka.h"

#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Mafia {

void BossMafiaBazooka::Describe(Schema<BossMafiaBazooka>& schema)
{
    schema.Extends<BazookaMafia>();
    schema.AfterLoad(&BossMafiaBazooka::CheckBoss);
}

void BossMafiaBazooka::AddDamage()
{
    if (isDead || _boss->invulnerable)
        return;
    _boss->OnAddDamage();
    aimable->Disable();
    ranger->StopAttack();
}

void BossMafiaBazooka::Flip(bool val)
{
    _boss->Flip(val);
}

Routine BossMafiaBazooka::OnStartAttack()
{
    // The base attack start is awaited first, and he or the hero may die before it ends, so both
    // are tested only afterwards.
    co_await StartRoutine(BazookaMafia::OnStartAttack());
    if (!isDead && LiveHero())
        _boss->RunCountDown(ranger->attackDelayTime);
}

void BossMafiaBazooka::OnCreate()
{
    BazookaMafia::OnCreate();
    _boss = BindPropertyBelow<EnemyProperties::Boss>(*this);
    // The callback holds its own copy of the ranger reference and tests it, as the ranger may be
    // gone by the time it is called.
    _boss->OnMoveComplete = [ranger = ranger] {
        if (ranger)
            ranger->StartAttack();
    };
}

void BossMafiaBazooka::Die()
{
    BazookaMafia::Die();
    _boss->OnDead();
}

void BossMafiaBazooka::CheckBoss() const
{
    ExpectContent(GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive) != nullptr,
                  "a Boss on it or below it");
}

} // namespace Characters::Mafia
