/*
 * Sets off a bomb at most once: the body and sprites are taken out of play, then come the effect,
 * vibration, shake and sound, and last the blast on the surroundings. OnCreate caches the collider
 * and rigid body that Explosion switches off, so it has to run before the first explosion.
 */
#include "Scripts/Blocks/Bomb.h"

#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Managers/VibrateManager.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Blocks {

void Bomb::Describe(Schema<Bomb>& schema)
{
    schema.Field("killHero", &Bomb::killHero);
    schema.Field("displaySprites", &Bomb::displaySprites);
    schema.Field("effectType", &Bomb::effectType);
    schema.Field("explosionRadius", &Bomb::explosionRadius).Positive();
    schema.Field("explosionSounds", &Bomb::explosionSounds);
    schema.AfterLoad(&Bomb::CheckBody);
}

void Bomb::Explosion()
{
    constexpr float ShakeIntensity = 3;
    constexpr float ShakeTime = 0.2f;

    // The flag is raised before any other work, so a second call, even one made from within this
    // one, returns here.
    if (std::exchange(_explosion, true))
        return;
    _collider->SetEnabled(false);
    if (_rigidbody)
        _rigidbody->SetKinematic(true);
    for (const Ref<Drawable>& sprite : displaySprites) {
        if (sprite)
            sprite->GetObject().SetActive(false);
    }

    const Vec3 position = GetObject().GetPosition();
    if (effectType != EffectType::None)
        Managers::VfxManager::Instance->AddEffect(position, effectType);
    Managers::VibrateManager::Instance->Vibrate(HapticPreset::LightImpact);
    Managers::CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
    Managers::SoundManager::Instance->PlaySfx(explosionSounds, 1);
    Utils::Util::BombExplosion(position, explosionRadius, Force, killHero);
}

void Bomb::OnCreate()
{
    _rigidbody = GetObject().GetComponent<RigidBody>();
    _collider = GetObject().GetComponent<Collider>();
}

void Bomb::CheckBody() const
{
    // Explosion uses the collider without testing it, so its presence is checked here after
    // loading.
    ExpectContent(GetObject().GetComponent<Collider>() != nullptr, "a collider beside the bomb");
}

} // namespace Blocks
