/*
 * Puts a Quibbon property on top of BossFatMan. The property is bound in OnCreate, after the base
 * class has set itself up, and from then on supplies the idle animations and sheds props on each
 * call of AddDamage.
 */
#include "Scripts/Characters/Quibbon/BossAcidQuibbon.h"

#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Quibbon {

void BossAcidQuibbon::Describe(Schema<BossAcidQuibbon>& schema)
{
    schema.Extends<Gangster::BossFatMan>();
    schema.AfterLoad(&BossAcidQuibbon::CheckQuibbon);
}

// The division drops the remainder: a count of 7 asks for 3 props, and a count of 1 asks for none.
void BossAcidQuibbon::AddDamage()
{
    BossFatMan::AddDamage();
    // The costume gives even when the shield holds.
    _quibbon->DismemberedRandomProps(_quibbon->GetPropsCount() / 2);
}

void BossAcidQuibbon::PlayIdleAnimation()
{
    _quibbon->PlayRandomAnimations();
}

void BossAcidQuibbon::OnCreate()
{
    BossFatMan::OnCreate();
    _quibbon = BindProperty<EnemyProperties::Quibbon>(*this);
}

void BossAcidQuibbon::CheckQuibbon() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Quibbon>() != nullptr, "a Quibbon beside it");
}

} // namespace Characters::Quibbon
