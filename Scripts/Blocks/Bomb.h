#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Managers/VfxData.h"

namespace Blocks {

/// A bomb lying in the level, which the thrown kunai sets off. Its blast spares the hero unless it is set to kill him.
class Bomb final : public Engine::Component {
public:
    static constexpr float Force = 50; ///< The push of its blast.

    static void Describe(Engine::Schema<Bomb>& schema);

    /// Explodes now, once.
    void Explosion();

    /// For good, once it has gone off.
    bool HasExploded() const { return _explosion; }
    /// Its blast kills the hero as well as his enemies.
    bool KillsHero() const { return killHero; }

private:
    void OnCreate() override;
    void CheckBody() const;

    bool killHero = false;
    std::vector<Engine::Ref<Engine::Drawable>>
        displaySprites; ///< What is seen of it until it goes off: a model or a picture.
    EffectType effectType = EffectType::None;
    float explosionRadius = 1.5f;
    Engine::AudioClips explosionSounds;

    Engine::Ref<Engine::RigidBody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    bool _explosion = false;
};

} // namespace Blocks
