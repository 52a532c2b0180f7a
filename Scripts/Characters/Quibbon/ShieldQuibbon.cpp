#include "Scripts/Characters/Quibbon/ShieldQuibbon.h"

#include "Scripts/Characters/EnemyProperties/Shieldable.h"

using namespace Engine;

namespace Characters::Quibbon {

void ShieldQuibbon::Describe(Schema<ShieldQuibbon>& schema)
{
    schema.Extends<GeneralQuibbon>();
    schema.AfterLoad(&ShieldQuibbon::CheckShieldable);
}

void ShieldQuibbon::OnCreate()
{
    GeneralQuibbon::OnCreate();
    _shieldable = GetObject().GetComponent<EnemyProperties::Shieldable>();
    _shieldable->SetEnemy(*this);
}

void ShieldQuibbon::Die()
{
    GeneralQuibbon::Die();
    _shieldable->DropShield();
}

void ShieldQuibbon::CheckShieldable() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Shieldable>() != nullptr, "a Shieldable beside it");
}

} // namespace Characters::Quibbon
