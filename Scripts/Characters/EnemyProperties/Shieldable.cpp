#include "Scripts/Characters/EnemyProperties/Shieldable.h"

#include "Engine/Physics/RigidBody.h"
#include "Scripts/Weapons/EnemyWeapons/Shield.h"

using namespace Engine;

namespace Characters::EnemyProperties {

void Shieldable::Describe(Schema<Shieldable>& schema)
{
    schema.Field("shield", &Shieldable::shield);
    schema.Field("shieldZone", &Shieldable::shieldZone).Required();
    schema.AfterLoad(&Shieldable::CheckEnemy);
}

void Shieldable::SetShieldActive(bool val)
{
    shieldZone->GetObject().SetActive(val);
}

void Shieldable::DropShield()
{
    // Strong enough to throw it clear of the falling body.
    constexpr float ThrowForce = 10;
    SetShieldActive(false);
    if (!shield)
        return;
    shield->Drop();
    shield->AddAffect(ThrowForce);
}

void Shieldable::OnAwake()
{
    // A kunai that glances off the shield must not shove its bearer along.
    if (RigidBody* body = enemy->GetRigidBody())
        body->SetKinematic(true);
    if (shield)
        shield->SetEnemy(*enemy);
}

void Shieldable::CheckEnemy() const
{
    ExpectContent(dynamic_cast<IShieldable*>(GetObject().GetComponent<Enemy>()) != nullptr,
                  "an enemy that carries a shield beside the Shieldable");
}

} // namespace Characters::EnemyProperties
