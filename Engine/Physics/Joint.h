#pragma once

#include "Engine/Scene/Listed.h"

class btTypedConstraint;

namespace Engine {

class Collider;

/// A ball joint at its object's origin, between that object's body and the nearest body above it.
/// It holds while both are dynamic. Destroying it sets the limb free.
class Joint final : public Listed<Joint> {
public:
    static void Describe(Schema<Joint>& schema);

    Joint();
    ~Joint() override;

private:
    friend struct ColliderProxy;
    friend class Physics;

    void OnCreate() override;
    void OnDisable() override;
    void CheckBodies() const;

    /// Makes the constraint if there is none and both bodies are dynamic.
    void Attach();
    void Detach();

    float swing = 45;         ///< How far the up axis may lean from the middle of its range.
    float twist = 20;         ///< How far it may turn about that axis.
    Quat middle = NoRotation; ///< The middle of its range, from the pose in which the limb was built.

    Ref<Collider> _limb;
    Ref<Collider> _trunk;
    Pose _socket; ///< The joint in the trunk's space.
    std::unique_ptr<btTypedConstraint> _constraint;
};

} // namespace Engine
