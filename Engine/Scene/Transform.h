#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

/// A pose relative to a parent. The pose in the world is worked out when it is asked for.
class Transform {
public:
    const Pose& GetLocalPose() const { return _local; }
    const Vec3& GetLocalPosition() const { return _local.position; }
    const Quat& GetLocalRotation() const { return _local.rotation; }
    const Vec3& GetLocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({_local.position, rotation, _local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({_local.position, _local.rotation, scale}); }

    const Pose& GetPose() const;
    Vec3 GetPosition() const { return GetPose().position; }
    Quat GetRotation() const { return GetPose().rotation; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 GetUp() const { return GetRotation() * Up; }
    /// Turns so that the up axis points along `direction`. A zero direction changes nothing.
    void SetUp(const Vec3& direction);
    /// Turns about one of its own axes.
    void Rotate(const Vec3& localAxis, float degrees);

protected:
    void SetParentTransform(const Transform* parent);

private:
    Pose _local;
    const Transform* _parent = nullptr;

    mutable Pose _world;
    mutable std::uint32_t _revision = 0;       ///< Counts the changes of `_world`.
    mutable std::uint32_t _parentRevision = 0; ///< The parent's count when `_world` was worked out.
    mutable bool _stale = true;
};

} // namespace Engine
