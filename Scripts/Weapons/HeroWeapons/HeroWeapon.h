#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/HeroSkins/HeroSkin.h"

namespace Characters {
class Hero;
}

namespace Weapons::HeroWeapons {

/// What the hero throws. From the throw until the next teleport it cuts down whatever its trigger meets.
class HeroWeapon : public Engine::Component {
public:
    static constexpr float Speed = 6.25f; ///< Units a second.

    static void Describe(Engine::Schema<HeroWeapon>& schema);

    /// Dresses it in the skin's look. Null leaves it as it is.
    virtual void UseSkin(const HeroSkins::HeroSkin* /*heroSkin*/) {}
    /// Puts it in that hero's hand.
    virtual void SetHero(Characters::Hero& hero);
    /// In the hand it follows the hand.
    void SetGrabbed(bool val) { isGrabbed = val; }
    /// Lets it fall, unless it has been thrown.
    void Drop();
    /// Stops it where it is, and makes it harmless.
    virtual void PrepareToShoot();
    /// `direction` has unit length, or none.
    virtual void Shoot(const Engine::Vec3& direction);

    /// Thrown and not yet taken back: a tap teleports the hero to it.
    bool IsOut() const { return IsThrowing && !isGrabbed; }

    bool isGrabbed = false; ///< It is in the hero's hand.

protected:
    void OnCreate() override;
    void OnStart() override { EnableOutline(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    virtual void OnFirstShoot();

    Engine::Ref<Characters::Hero> Hero;
    Engine::Ref<Engine::RigidBody> Rigidbody;
    bool IsThrowing = false; ///< Stays set after it has come to rest.
    Engine::Vec3 Velocity{0};
    int CollisionCount = 0;
    Engine::Ref<Engine::Collider> ExceptColliderOnFirstCollision; ///< The wall behind the throw.
    bool IsFirstShoot = true;
    bool IsPrepare = false;
    bool IsDrop = false;

private:
    void EnableOutline() const;
    void SetLoose(bool loose) const;
    void CheckBody() const;

    Engine::Ref<Engine::Collider> meshCollider;
    Engine::Ref<Engine::Outline> outline;
    Engine::AudioClips throwAudioClips;
    Engine::AudioClips damageAudioClips;
};

} // namespace Weapons::HeroWeapons
