/*
 * Keeps a body's settings and motion as plain numbers. The setters only store velocity, spin and
 * twist; ColliderProxy::BeginStep hands them to Bullet, and EndStep writes the outcome back. Two
 * marks carry news across: _disturbed wakes a sleeping body, and _jumps gets its proxy rebuilt.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Collider.h"

#include <algorithm>

namespace Engine {
namespace {

// Serves as both search test and cast: null, hence false, for triggers and other components.
const Collider* AsSolid(const std::unique_ptr<Component>& component)
{
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    return collider && !collider->IsTrigger() ? collider : nullptr;
}

} // namespace

void RigidBody::Describe(Schema<RigidBody>& schema)
{
    schema.Field("mass", &RigidBody::mass).Positive();
    schema.Field("drag", &RigidBody::drag).AtLeast(0);
    schema.Field("angularDrag", &RigidBody::angularDrag).AtLeast(0);
    schema.Field("inertiaScale", &RigidBody::inertiaScale).Positive();
    schema.Field("friction", &RigidBody::friction).AtLeast(0);
    schema.Field("bounciness", &RigidBody::bounciness).AtLeast(0).AtMost(1);
    schema.Field("freedom", &RigidBody::freedom);
    schema.Field("useGravity", &RigidBody::useGravity);
    schema.Field("kinematic", &RigidBody::kinematic);
    schema.AfterLoad(&RigidBody::CheckColliders);
}

void RigidBody::SetKinematic(bool isKinematic)
{
    if (std::exchange(kinematic, isKinematic) == isKinematic)
        return;
    // Cleared so that no old motion resumes when the body is switched back.
    _velocity = _spin = _pendingTwist = Vec3{0};
    ++_jumps;
}

void RigidBody::SetVelocity(const Vec3& velocity)
{
    if (kinematic)
        return;
    _velocity = velocity;
    // Without this, BeginStep would return early for a sleeping body, before handing Bullet the
    // velocity.
    _disturbed = true;
}

void RigidBody::SetAngularVelocity(const Vec3& degreesPerSecond)
{
    if (kinematic)
        return;
    _spin = glm::radians(degreesPerSecond);
    _disturbed = true;
}

void RigidBody::AddExplosionImpulse(float strength, const Vec3& center, float radius)
{
    const Collider* solid = AsSolid(*std::ranges::find_if(GetObject().GetComponents(), AsSolid));
    const Vec3 middle = GetObject().GetPose().ToWorld(solid->GetCenter());
    // With radius 4, a middle 1 away gets 0.75 of the strength; from the radius outwards the share
    // is zero or less.
    const float share = 1 - glm::distance(middle, center) / radius;
    if (kinematic || share <= 0)
        return;

    const Vec3 impulse = Normalized(middle - center) * strength * share;
    // This also marks the body disturbed, so a sleeping one wakes to take the twist too.
    AddImpulse(impulse);
    // Struck at its origin rather than its middle, a limb tumbles as it flies.
    _pendingTwist += glm::cross(GetObject().GetPosition() - middle, impulse);
}

void RigidBody::CheckColliders() const
{
    ExpectContent(std::ranges::count_if(GetObject().GetComponents(), AsSolid) == 1,
                  "exactly one solid collider beside a RigidBody");
}

} // namespace Engine
