/*
 * Joins an enemy to the `Movable` beside it, which does the walking by itself once bound; this
 * class only has to stop it at death.
 */
#include "Scripts/Characters/Gangster/BaseBatGangster.h"

#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/PropertyBinding.h"

using namespace Engine;

namespace Characters::Gangster {

void BaseBatGangster::Describe(Schema<BaseBatGangster>& schema)
{
    schema.Extends<Enemy>();
    schema.AfterLoad(&BaseBatGangster::CheckParts);
}

void BaseBatGangster::OnMoveComplete() {}

void BaseBatGangster::OnCreate()
{
    Enemy::OnCreate();
    _movable = BindProperty<EnemyProperties::Movable>(*this);
}

void BaseBatGangster::Die()
{
    Enemy::Die();
    // A leg under way would drag the ragdoll along with it.
    _movable->CancelActions();
}

// `Die` uses `_movable` without a null test, so the part has to be there from loading on.
void BaseBatGangster::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Movable>() != nullptr, "a Movable beside it");
}

} // namespace Characters::Gangster
