/*
 * Adds patrolling to GeneralQuibbon through a Movable property on the same object. A random
 * animation plays at the start and again whenever a move completes, and death cancels the
 * Movable's actions after the base class has done its part. The loading check ensures that the
 * Movable exists, so it is used without a null test.
 */
#include "Scripts/Characters/Quibbon/ArmQuibbon.h"

#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Quibbon {

void ArmQuibbon::Describe(Schema<ArmQuibbon>& schema)
{
    schema.Extends<GeneralQuibbon>();
    schema.AfterLoad(&ArmQuibbon::CheckMovable);
}

void ArmQuibbon::SetDeadAndDismemberedBody(const Vec3& collisionPos)
{
    constexpr int LimbsLost = 5;
    // Five is one for each name in BodyPartNames.
    Slash(collisionPos, LimbsLost, SlashPush);
}

void ArmQuibbon::OnMoveComplete()
{
    quibbon->PlayRandomAnimations();
}

void ArmQuibbon::OnCreate()
{
    GeneralQuibbon::OnCreate();
    _movable = BindProperty<EnemyProperties::Movable>(*this);
}

void ArmQuibbon::OnStart()
{
    // The base OnStart is not called, because it would start PlayAnimations in place of a random
    // animation.
    EnableOutline();
    quibbon->PlayRandomAnimations();
}

void ArmQuibbon::Die()
{
    GeneralQuibbon::Die();
    _movable->CancelActions();
}

std::vector<std::string_view> ArmQuibbon::BodyPartNames() const
{
    return {"tarvik_3D_rig:Head_M", "tarvik_3D_rig:Shoulder_L", "tarvik_3D_rig:Shoulder_R", "tarvik_3D_rig:Wrist_L",
            "tarvik_3D_rig:Wrist_R"};
}

void ArmQuibbon::CheckMovable() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Movable>() != nullptr, "a Movable beside it");
}

} // namespace Characters::Quibbon
