#include "Scripts/Characters/Quibbon/BossZindrakLaser.h"

#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"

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
    _quibbon = GetObject().GetComponent<EnemyProperties::Quibbon>();
    _quibbon->SetEnemy(*this);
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
    Enemy::Die();
}

std::vector<std::string_view> BossZindrakLaser::BodyPartNames() const
{
    return {"tarvik_3D_rig:Head_M"};
}

void BossZindrakLaser::CheckQuibbon() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Quibbon>() != nullptr, "a Quibbon beside it");
}

} // namespace Characters::Quibbon
