/*
 * Joins an enemy to the `Shieldable` beside it, which is bound at creation and told to let go of
 * the shield at death.
 */
#include "Scripts/Characters/Gangster/ShieldGangster.h"

#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Gangster {

void ShieldGangster::Describe(Schema<ShieldGangster>& schema)
{
    schema.Extends<Enemy>();
    schema.AfterLoad(&ShieldGangster::CheckParts);
}

void ShieldGangster::OnCreate()
{
    Enemy::OnCreate();
    _shieldable = BindProperty<EnemyProperties::Shieldable>(*this);
}

void ShieldGangster::Die()
{
    Enemy::Die();
    // This also suits a bearer with only the zone: `DropShield` switches that off first and
    // returns when there is no shield.
    _shieldable->DropShield();
}

std::vector<std::string_view> ShieldGangster::BodyPartNames() const
{
    return {"Shoulder_L", "Shoulder_R", "Head_M", "Hip_L", "Hip_R"};
}

void ShieldGangster::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Shieldable>() != nullptr, "a Shieldable beside it");
}

} // namespace Characters::Gangster
