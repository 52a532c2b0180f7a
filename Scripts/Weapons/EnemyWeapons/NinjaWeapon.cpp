/*
 * Flies a thrown weapon that strikes down characters without stopping at them. The base class
 * moves it and calls `Destroy` at the end of the way; the trigger here ends it sooner on a shield,
 * its target wall or a loose hero weapon. The trail follows the same cycle: shown by `Shoot`,
 * emptied by `Prepare`, hidden by `Drop`.
 */
#include "Scripts/Weapons/EnemyWeapons/NinjaWeapon.h"

#include "Scripts/Characters/Character.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/VfxManager.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void NinjaWeapon::Describe(Schema<NinjaWeapon>& schema)
{
    schema.Extends<EnemyWeaponMissile>();
    schema.Field("trailRenderer", &NinjaWeapon::trailRenderer);
    schema.Field("impactSfx", &NinjaWeapon::impactSfx);
}

void NinjaWeapon::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    if (trailRenderer)
        trailRenderer->GetObject().SetActive(true);
    EnemyWeaponMissile::Shoot(dir, checkPos);
}

void NinjaWeapon::Prepare()
{
    if (IsOwnerDead())
        return;
    if (trailRenderer)
        trailRenderer->Clear();
    EnemyWeaponMissile::Prepare();
}

void NinjaWeapon::Drop()
{
    // The base class refuses this drop too, but by then the trail of a weapon in flight would have
    // been hidden.
    if (isRelease)
        return;
    if (trailRenderer)
        trailRenderer->GetObject().SetActive(false);
    EnemyWeaponMissile::Drop();
}

void NinjaWeapon::OnUpdate()
{
    EnemyWeaponMissile::OnUpdate();
    // The base class turns only curved flights, so a straight one is held to its heading here.
    if (isRelease && projectileType == ProjectileType::Straight && !isDestroy)
        FaceAlong(direction);
}

void NinjaWeapon::Destroy()
{
    EnemyWeaponMissile::Destroy();
    Managers::VfxManager::Instance->AddEffect(GetObject().GetPosition(), EffectType::WallCollision);
    Managers::SoundManager::Instance->PlaySfx(impactSfx, 1);
}

void NinjaWeapon::OnTriggerEnter(Engine::Collider& other)
{
    constexpr int LimbsLost = 3;
    constexpr float PushStrength = 20;
    constexpr float PushRadius = 1;
    if (!isRelease || isDestroy)
        return;
    Object& struck = other.GetObject();
    if (struck.IsOnLayer(Layer::Wall)) {
        if (&other == targetWallCollider.Get())
            Destroy();
        // Other walls are passed through, and no wall goes on to the checks below.
        return;
    }
    if (struck.IsOnLayer(Layer::Shield) || (struck.IsOnLayer(Layer::HeroWeapon) && !IsHeroWeaponInHand(other))) {
        Destroy();
        return;
    }
    // Enemies are struck as well as the hero. Once the level is finished, neither is.
    if (Managers::GameManager::Instance->finishLevel || !(struck.HasTag("Player") || struck.HasTag("Enemy")))
        return;
    if (auto* character = struck.GetComponent<Characters::Character>()) {
        character->SetDead();
        character->DismemberedBody(LimbsLost);
        // There is no `Destroy` here, so one throw can strike several characters in a row. The
        // push starts from the weapon's own position.
        character->AddAffectToRagDollBody(PushStrength, GetObject().GetPosition(), PushRadius);
    }
}

} // namespace Weapons::EnemyWeapons
