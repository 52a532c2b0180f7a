/*
 * Turns the end of a flight into a blast. The base class calls `Destroy` when an arc or a straight
 * flight runs out, and the trigger calls it when something is struck sooner. `destroyByHeroWeapon`
 * carries the cause from the trigger to the blast.
 */
#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"

#include "Engine/Physics/RigidBody.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {

void ExplosionMissile::Describe(Schema<ExplosionMissile>& schema)
{
    schema.Extends<EnemyWeaponMissile>();
    schema.Field("explosionRadius", &ExplosionMissile::explosionRadius).Positive();
    schema.Field("explosionForce", &ExplosionMissile::explosionForce).AtLeast(0);
    schema.Field("effectType", &ExplosionMissile::effectType);
    schema.Field("explosionSounds", &ExplosionMissile::explosionSounds);
}

void ExplosionMissile::Prepare()
{
    if (IsOwnerDead())
        return;
    // Left set, it would make the next shot spare the hero as well.
    destroyByHeroWeapon = false;
    EnemyWeaponMissile::Prepare();
}

void ExplosionMissile::Destroy()
{
    // The base call goes first: it sets `isDestroy`, so a trigger report that comes during or
    // after the blast cannot start another.
    EnemyWeaponMissile::Destroy();
    if (Rigidbody)
        Rigidbody->SetKinematic(true);
    if (Trigger)
        Trigger->SetEnabled(false);
    const Vec3 position = GetObject().GetPosition();
    if (effectType != EffectType::None)
        Managers::VfxManager::Instance->AddEffect(position, effectType);
    Managers::SoundManager::Instance->PlaySfx(explosionSounds, 1);
    Utils::Util::BombExplosion(position, explosionRadius, explosionForce, !destroyByHeroWeapon);
}

void ExplosionMissile::OnTriggerEnter(Engine::Collider& other)
{
    if (!isRelease || isDestroy)
        return;
    const Object& struck = other.GetObject();
    // A wall standing between the start and the target is passed through, even when the arc cuts
    // across it.
    const bool isTarget = struck.IsOnLayer(Layer::Wall) && &other == targetWallCollider.Get();
    if (isTarget || struck.IsOnLayer(Layer::Shield) || struck.HasTag("Player")) {
        Destroy();
    } else if (struck.IsOnLayer(Layer::HeroWeapon) && !IsHeroWeaponInHand(other)) {
        // Set before `Destroy`, which reads it to choose `killHero`.
        destroyByHeroWeapon = true;
        Destroy();
    }
}

} // namespace Weapons::EnemyWeapons
