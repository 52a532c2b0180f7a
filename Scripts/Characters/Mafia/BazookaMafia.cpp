/*
 * Aims a bazooka at the hero's chest, fires it and lowers it again, in three routines that belong
 * in that order. OnStartAttack begins the aim, OnDuringAttack fires and brings the rocket to the
 * muzzle, and OnFinishAttack lets the aim go; each does nothing if the enemy is already dead.
 * FindAimPoint feeds the shot's direction, its check position and the facing, so these agree on
 * one target.
 */
#include "Scripts/Characters/Mafia/BazookaMafia.h"

#include "Scripts/Characters/CurrentHero.h"
#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/PlayPlane.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Scripts/Weapons/EnemyWeapons/Gun.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::Mafia {
namespace {

constexpr float HoldAim = 0.7f;   ///< Seconds that the barrel stays on the spot after the shot.
constexpr float LowerAim = 0.25f; ///< Seconds to lower it again.

} // namespace

void BazookaMafia::Describe(Schema<BazookaMafia>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("gun", &BazookaMafia::gun).Required();
    schema.Field("shootSfx", &BazookaMafia::shootSfx);
    schema.Field("aimSfx", &BazookaMafia::aimSfx);
    schema.AfterLoad(&BazookaMafia::CheckParts);
}

Vec3 BazookaMafia::GetAttackDirection()
{
    // A hero gone before the aim began leaves nothing to judge the shot from: a shot along nothing finds no wall.
    return FindAimPoint() ? gun->GetDirection() : Vec3{0};
}

Vec3 BazookaMafia::GetCheckPosition()
{
    return FindAimPoint().value_or(chest->GetPosition());
}

Routine BazookaMafia::OnStartAttack()
{
    Hero* hero = LiveHero();
    if (isDead || !hero)
        co_return;
    SoundManager::Instance->PlaySfx(aimSfx, 1);
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Aim), UsualTransition);
    // The aim is spread over the ranger's own attack delay, to keep the swing of the barrel in
    // step with the wind-up.
    aimable->StartAim(hero->chest.Get(), ranger->attackDelayTime);
}

Routine BazookaMafia::OnDuringAttack()
{
    if (isDead)
        co_return;
    SoundManager::Instance->PlaySfx(shootSfx, 1);
    ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Shoot), UsualTransition);
    gun->Shoot();
    enemyWeapon->GetObject().SetPosition(Utils::OnPlane(gun->GetGunTip()->GetPosition()));
}

Routine BazookaMafia::OnFinishAttack()
{
    if (isDead)
        co_return;
    // Aiming is switched off before the wait, and the barrel is lowered only after it: 0.7 s of
    // holding, then 0.25 s of lowering.
    aimable->SetActive(false);
    co_await Seconds(HoldAim);
    aimable->FinishAim(LowerAim);
}

bool BazookaMafia::FlipCondition()
{
    const std::optional<Vec3> target = FindAimPoint();
    // A target at the same x counts as a flip, and no target gives false.
    return target && target->x <= chest->GetPosition().x;
}

void BazookaMafia::OnCreate()
{
    Enemy::OnCreate();
    aimable = BindProperty<EnemyProperties::Aimable>(*this);
    ranger = BindProperty<EnemyProperties::Ranger>(*this);
}

void BazookaMafia::Die()
{
    gun->Drop();
    aimable->Disable();
    ranger->StopAttack();
    Enemy::Die();
}

void BazookaMafia::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Aimable>() != nullptr, "an Aimable beside it");
    ExpectContent(GetObject().GetComponent<EnemyProperties::Ranger>() != nullptr, "a Ranger beside it");
}

// The aim's own target wins over the hero. Aimable is tested because it is null until OnCreate
// binds it. Callers must handle the empty result: GetCheckPosition falls back to the enemy's own
// chest.
std::optional<Vec3> BazookaMafia::FindAimPoint() const
{
    if (const Object* target = aimable ? aimable->GetTarget() : nullptr)
        return target->GetPosition();
    if (const Hero* hero = CurrentHero())
        return hero->chest->GetPosition();
    return std::nullopt;
}

} // namespace Characters::Mafia
