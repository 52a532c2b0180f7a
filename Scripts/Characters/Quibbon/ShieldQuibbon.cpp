/*
 * Adds a Shieldable property to GeneralQuibbon and drops the shield at death. The property is
 * looked for at loading, bound in OnCreate and used in Die without a null test.
 */
#include "Scripts/Characters/Quibbon/ShieldQuibbon.h"

#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Quibbon {

void ShieldQuibbon::Describe(Schema<ShieldQuibbon>& schema)
{
    schema.Extends<GeneralQuibbon>();
    schema.AfterLoad(&ShieldQuibbon::CheckShieldable);
}

void ShieldQuibbon::OnCreate()
{
    // Needed for more than the shield: it binds `quibbon`, which the base Die uses.
    GeneralQuibbon::OnCreate();
    _shieldable = BindProperty<EnemyProperties::Shieldable>(*this);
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
