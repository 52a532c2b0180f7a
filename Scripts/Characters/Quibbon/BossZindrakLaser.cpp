/*
 * Fits BossJetpackLaser with a beam that is an object switched on and off, and with a Quibbon
 * property whose props come off at death. Loading insists on both, so the methods use them without
 * null tests.
 */
#include "Scripts/Characters/Quibbon/BossZindrakLaser.h"

#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Quibbon {

void BossZindrakLaser::Describe(Schema<BossZindrakLaser>& schema)
{
    schema.Extends<Mafia::BossJetpackLaser>();
    schema.Field("laserObject", &BossZindrakLaser::laserObject).Required();
    schema.AfterLoad(&BossZindrakLaser::CheckQuibbon);
}

void BossZindrakLaser::OnCreate()
{
    BossJetpackLaser::OnCreate();
    _quibbon = BindProperty<EnemyProperties::Quibbon>(*this);
}

void BossZindrakLaser::BeamOn()
{
    laserObject->SetActive(true);
}

void BossZindrakLaser::BeamOff()
{
    laserObject->SetActive(false);
}

void BossZindrakLaser::Die()
{
    StopForGood();
    _quibbon->DismemberedProps();
    boss().OnDead();
    // Enemy's version is called directly, so a Die of BossJetpackLaser would not run; the steps
    // above take its place.
    Enemy::Die();
}

void BossZindrakLaser::CheckQuibbon() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Quibbon>() != nullptr, "a Quibbon beside it");
}

} // namespace Characters::Quibbon
