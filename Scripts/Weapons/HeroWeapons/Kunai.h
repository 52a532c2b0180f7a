#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

namespace Weapons::HeroWeapons {

/// The hero's weapon. It flies straight, spinning, until its first bounce, and from then on as physics has it.
class Kunai final : public HeroWeapon {
public:
    static void Describe(Engine::Schema<Kunai>& schema);

    void UseSkin(const HeroSkins::HeroSkin* heroSkin) override;
    void SetHero(Characters::Hero& hero) override;
    void PrepareToShoot() override;
    void Shoot(const Engine::Vec3& direction) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnFirstShoot() override;
    void SetFlyingStraight(bool straight) const;
    void CheckSound() const;

    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::ParticleSystem> moveEffect;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::AudioClips firstCollisionSounds;
    Engine::AudioClips collisionSounds;
    Engine::BoolReference setting_SoundEnable;

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _timer = 0; ///< Game time since the first bounce.
};

} // namespace Weapons::HeroWeapons
