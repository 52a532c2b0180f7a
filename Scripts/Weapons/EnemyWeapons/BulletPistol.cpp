/*
 * Sends a bullet on the base class's flight and ends it through `Destroy`, whether it arrives or
 * strikes something first. `Destroy` gives the impact effect and sound, and a hit on the hero adds
 * a sound of its own.
 */
#include "Scripts/Weapons/EnemyWeapons/BulletPistol.h"

#include "Scripts/Characters/Hero.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/VfxManager.h"

using namespace Engine;
using Managers::SoundManager;

namespace Weapons::EnemyWeapons {

void BulletPistol::Describe(Schema<BulletPistol>& schema)
{
    schema.Extends<EnemyWeaponMissile>();
    schema.Field("trailRenderer", &BulletPistol::trailRenderer);
    schema.Field("blockSfx", &BulletPistol::blockSfx);
    schema.Field("hitHeroSfx", &BulletPistol::hitHeroSfx);
}

void BulletPistol::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    // Points left from the last flight would otherwise show beside the new one.
    if (trailRenderer)
        trailRenderer->Clear();
    FaceAlong(dir);
    EnemyWeaponMissile::Shoot(dir, checkPos);
}

void BulletPistol::Destroy()
{
    EnemyWeaponMissile::Destroy();
    Managers::VfxManager::Instance->AddEffect(GetObject().GetPosition(), EffectType::BulletCollision);
    SoundManager::Instance->PlaySfx(blockSfx, 1);
}

void BulletPistol::OnTriggerEnter(Engine::Collider& other)
{
    // One bullet can touch several colliders; only the first that ends it counts.
    if (isDestroy)
        return;
    Object& struck = other.GetObject();
    if (struck.HasTag("Player") && !Managers::GameManager::Instance->finishLevel) {
        if (auto* hero = struck.GetComponent<Characters::Hero>())
            hero->SetDead();
        Destroy();
        SoundManager::Instance->PlaySfx(hitHeroSfx, 1);
    } else if ((struck.IsOnLayer(Layer::HeroWeapon) && !IsHeroWeaponInHand(other)) || struck.IsOnLayer(Layer::Wall)) {
        Destroy();
    }
}

} // namespace Weapons::EnemyWeapons
