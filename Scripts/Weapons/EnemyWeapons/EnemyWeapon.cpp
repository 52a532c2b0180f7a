/*
 * Keeps a held weapon out of the physics and hands it over when it is dropped. `OnCreate` finds
 * the solid collider and the body and quiets both; `Drop` wakes them and moves the object from its
 * owner to the level. `AddAffect` relies on that order, since an impulse does not move a kinematic
 * body.
 */
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

#include "Engine/Physics/RigidBody.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Utils/Colliders.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void EnemyWeapon::Describe(Schema<EnemyWeapon>& schema)
{
    schema.Field("outline", &EnemyWeapon::outline);
}

void EnemyWeapon::SetEnemy(Characters::Enemy& enemy)
{
    Enemy = &enemy;
}

void EnemyWeapon::Drop()
{
    if (Engine::Object* level = LiveContent())
        GetObject().SetParent(*level);
    GetObject().SetLayer(Layer::Dead);
    if (Collider)
        Collider->SetEnabled(true);
    if (Rigidbody)
        Rigidbody->SetKinematic(false);
    isDrop = true;
}

Object* EnemyWeapon::LiveContent()
{
    const auto& levels = Managers::LevelManager::Instance;
    // Both the manager and its content may be absent; `Drop` then leaves the parent as it is.
    return levels && levels->currentDynamicObjects ? &levels->currentDynamicObjects->GetObject() : nullptr;
}

void EnemyWeapon::AddAffect(float force) const
{
    constexpr float Reach = 5;
    if (Rigidbody && Enemy && Enemy->chest)
        Rigidbody->AddExplosionImpulse(force, Enemy->chest->GetPosition(), Reach);
}

void EnemyWeapon::OnCreate()
{
    Collider = Utils::FindSolidCollider(GetObject());
    Rigidbody = GetObject().GetComponent<RigidBody>();
    if (Collider)
        Collider->SetEnabled(false);
    if (Rigidbody)
        Rigidbody->SetKinematic(true);
    // An outline named in the content wins over one found on the object.
    if (!outline)
        outline = GetObject().GetComponent<Outline>();
}

void EnemyWeapon::EnableOutline() const
{
    if (outline)
        outline->Show(Black, 1);
}

} // namespace Weapons::EnemyWeapons
