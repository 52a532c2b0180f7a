/*
 * Ties a limb's body to the nearest body above it with a Bullet cone-twist constraint. Creation
 * records where the joint sits on the trunk, but the constraint is made only by an `Attach` that
 * finds both bodies dynamic, which is tried before each step. Disabling takes it out again.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Simulation.h"

namespace Engine {
namespace {

RigidBody* FindTrunk(const Object& limb)
{
    return limb.GetParent() ? limb.GetParent()->GetComponentAbove<RigidBody>() : nullptr;
}

/// Bullet measures from the middle of a body, and twists about x where our bones run along y.
btTransform ToJointFrame(const Collider& collider, const Pose& local)
{
    // A Bullet transform has no scale, so it is worked in here: with the collider's middle at (0,
    // 0.5, 0) and a scale of 2, a joint at the origin is at (0, -1, 0).
    const Vec3 offset = (local.position - collider.GetCenter()) * collider.GetObject().GetPose().scale;
    return ToBullet(Pose{offset, local.rotation * AroundAxis(Forward, 90)});
}

} // namespace

void Joint::Describe(Schema<Joint>& schema)
{
    schema.Field("swing", &Joint::swing).Positive();
    schema.Field("twist", &Joint::twist).Positive();
    schema.Field("middle", &Joint::middle);
    schema.AfterLoad(&Joint::CheckBodies);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnCreate()
{
    // Relies on `CheckBodies` for there being a trunk.
    const Object& trunk = FindTrunk(GetObject())->GetObject();
    _limb = GetObject().GetComponent<Collider>();
    _trunk = trunk.GetComponent<Collider>();
    // The limits are measured from this pose, so it must be taken before anything bends the limb.
    _socket = {trunk.GetPose().ToLocal(GetObject().GetPosition()),
               glm::conjugate(trunk.GetRotation()) * GetObject().GetRotation() * middle};
}

void Joint::OnDisable()
{
    Detach();
    Listed::OnDisable();
}

void Joint::CheckBodies() const
{
    ExpectContent(GetObject().GetComponent<RigidBody>() && FindTrunk(GetObject()),
                  "a RigidBody beside a Joint, and another above it");
}

void Joint::Attach()
{
    const auto isDynamic = [](const Ref<Collider>& end) { return end && end->IsActive() && end->GetProxy().isDynamic; };
    if (_constraint || !isDynamic(_limb) || !isDynamic(_trunk))
        return;

    auto cone = std::make_unique<btConeTwistConstraint>(_trunk->GetProxy().object, _limb->GetProxy().object,
                                                        ToJointFrame(*_trunk, _socket), ToJointFrame(*_limb, {}));
    cone->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
    cone->setUserConstraintPtr(this);
    _constraint = std::move(cone);
    // The true stops the two bodies from colliding with each other where they meet at the joint.
    Simulation::Get().world.addConstraint(_constraint.get(), true);
}

void Joint::Detach()
{
    if (!_constraint)
        return;
    // A sleeping body would not notice the loss and would stay hanging.
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
    // The world holds a plain pointer, so the constraint must leave it before it is destroyed.
    Simulation::Get().world.removeConstraint(_constraint.get());
    _constraint.reset();
}

} // namespace Engine
