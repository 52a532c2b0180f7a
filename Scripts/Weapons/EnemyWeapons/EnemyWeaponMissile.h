#pragma once

#include "Engine/Timing/Tween.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"

/// How a projectile gets to its wall.
enum class ProjectileType { Parabola, Straight };

/// Where a projectile waits between shots.
enum class AttackType {
    Throw, ///< In the hand, for all to see, and back in it when it is made ready.
    Shoot  ///< Nowhere: it is hidden until it is fired, and hidden again when it is made ready.
};

namespace Weapons::EnemyWeapons {

/// The projectile of a ranged enemy. It is aimed at a wall, not at the hero: it flies from where it is to the first
/// wall on a ray, straight or on an arc, and ends. The same one serves every shot, made ready again by `Prepare`.
class EnemyWeaponMissile : public EnemyWeapon {
public:
    static void Describe(Engine::Schema<EnemyWeaponMissile>& schema);

    /// Flies toward the first wall on the ray from `checkPos` along `dir`. With no wall there, nothing happens.
    /// It must be made ready between two shots.
    virtual void Shoot(const Engine::Vec3& dir, const Engine::Vec3& checkPos);
    /// Makes it ready to be fired again: back in the hand, growing in, or hidden. Never for a dead owner.
    virtual void Prepare();
    /// Only while it has not been fired.
    void Drop() override;

    /// These three are the projectile's own to set.
    bool isReady = true;    ///< In the hand, or hidden, and can be fired.
    bool isRelease = false; ///< Fired, until it is made ready again.
    bool isDestroy = false; ///< Its flight has ended.

protected:
    /// How far above the middle of its way an arc is drawn toward.
    virtual float height() const { return 0.5f; }
    virtual void CalculateParabola(const Engine::Vec3& endPos);
    /// Ends its flight.
    virtual void Destroy();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Its owner has died, or has gone with the level.
    bool IsOwnerDead() const;
    /// Turns its forward axis along `way`, keeping its up axis in the plane of play.
    void FaceAlong(const Engine::Vec3& way) const;
    /// The hero's weapon while he still holds it is not in the way of a shot at him: his body is.
    static bool IsHeroWeaponInHand(const Engine::Collider& other);

    float speed = 2; ///< Units a second on a straight flight; the share of its arc on a curved one.
    ProjectileType projectileType = ProjectileType::Straight;
    AttackType attackType = AttackType::Throw;

    Engine::Ref<Engine::Collider> targetWallCollider;
    Engine::Vec3 direction{0};
    /// What it notices on its way. Off but in flight.
    Engine::Ref<Engine::Collider> Trigger;

private:
    Engine::Vec3 Evaluate(float t) const;
    void CheckTrigger() const;

    Engine::Ref<Engine::Tween> moveTweener;
    Engine::Vec3 _localPosition{0};
    Engine::Vec3 _scale{1};
    Engine::Quat _localRotation = Engine::NoRotation;
    Engine::Ref<Engine::Object> _initParent;
    Engine::Ref<Engine::Tween> scaleTweener;
    float _timer = 0; ///< How far along its arc.
    Engine::Vec3 _a{0};
    Engine::Vec3 _b{0};
    Engine::Vec3 _c{0};
};

} // namespace Weapons::EnemyWeapons
