/*
 * Joins an Enemy to the Quibbon property on the same object, which plays its animations and is
 * told of its death. OnCreate binds the property before anything else uses it, and the loading
 * check ensures that it is there. Derived classes reuse the `quibbon` reference and extend
 * OnCreate and Die by calling these versions first.
 */
#include "Scripts/Characters/Quibbon/GeneralQuibbon.h"

#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;

namespace Characters::Quibbon {

void GeneralQuibbon::Describe(Schema<GeneralQuibbon>& schema)
{
    schema.Extends<Enemy>();
    schema.AfterLoad(&GeneralQuibbon::CheckQuibbon);
}

void GeneralQuibbon::SetDeadAndDismemberedBody(const Vec3& collisionPos)
{
    constexpr int LimbsLost = 3;
    Slash(collisionPos, LimbsLost, SlashPush);
}

void GeneralQuibbon::OnCreate()
{
    // An override that skips this method would leave `quibbon` unbound, and OnStart and Die would
    // then fail.
    Enemy::OnCreate();
    quibbon = BindProperty<EnemyProperties::Quibbon>(*this);
}

void GeneralQuibbon::OnStart()
{
    // It goes straight into its show, without a moment of "Idle" first.
    EnableOutline();
    quibbon->PlayAnimations();
}

void GeneralQuibbon::Die()
{
    Enemy::Die();
    quibbon->OnDead();
    // Comes last, after the property has heard of the death.
    quibbon->CancelActions();
}

void GeneralQuibbon::PlayDieSfx()
{
    Managers::SoundManager::Instance->PlaySfx(Sfx::QuibbonDead, 1);
}

std::vector<std::string_view> GeneralQuibbon::BodyPartNames() const
{
    return {"tarvik_3D_rig:Head_M"};
}

void GeneralQuibbon::CheckQuibbon() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Quibbon>() != nullptr, "a Quibbon beside it");
}

} // namespace Characters::Quibbon
