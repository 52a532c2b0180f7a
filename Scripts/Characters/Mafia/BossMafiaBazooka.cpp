#include "Scripts/Characters/Mafia/BossMafiaBazooka.h"

#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/LevelManager.h"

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
    co_await StartRoutine(BazookaMafia::OnStartAttack());
    const Hero* hero = Managers::LevelManager::Instance->currentHero.Get();
    if (!isDead && hero && !hero->isDead)
        _boss->RunCountDown(ranger->attackDelayTime);
}

void BossMafiaBazooka::OnCreate()
{
    BazookaMafia::OnCreate();
    _boss = GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive);
    _boss->SetEnemy(*this);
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
