#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Which ways a body can move.
enum class Freedom {
    Loose,  ///< Tumbles every way, and is drawn gently back to the plane z = 0.
    Planar, ///< Slides and turns in its plane.
    Upright ///< Slides in its plane, and never turns.
};

/// Lets physics move its object, by way of the one solid collider that the object has.
/// Game code may still set the object's position or rotation: the body jumps there and keeps its velocity.
class RigidBody final : public Component {
public:
    /// Units a second. At this speed nothing gets half way through a wall in one step.
    static constexpr float SpeedLimit = 12;

    static void Describe(Schema<RigidBody>& schema);

    /// A kinematic body stands still, and only game code moves it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);

    const Vec3& GetVelocity() const { return _velocity; }
    /// This and the three below do nothing to a kinematic body.
    void SetVelocity(const Vec3& velocity);
    /// Degrees a second about each axis of the world.
    void SetAngularVelocity(const Vec3& degreesPerSecond);
    void AddImpulse(const Vec3& impulse) { SetVelocity(_velocity + impulse / mass); }
    /// Pushes away from `center`: with `strength` there, and with less and less out to `radius`.
    void AddExplosionImpulse(float strength, const Vec3& center, float radius);

    /// The share of its spin that it loses, per second.
    float GetAngularDrag() const { return angularDrag; }

    float drag = 0; ///< The share of its speed that it loses, per second.
    bool useGravity = true;

private:
    friend struct ColliderProxy;

    void CheckColliders() const;

    float mass = 1;
    float angularDrag = 0.05f;
    float inertiaScale = 1; ///< Thin bones jitter for ever unless they are harder to turn than their shape says.
    float friction = 0.6f;
    float bounciness = 0;
    Freedom freedom = Freedom::Loose;
    bool kinematic = false;

    Vec3 _velocity{0};
    Vec3 _spin{0}; ///< Radians a second.
    Vec3 _pendingTwist{0};
    bool _disturbed = false; ///< Game code has pushed it since the last step.
    int _jumps = 0;          ///< Counts the times it was moved or switched by hand. Each one ends its contacts.
};

} // namespace Engine
