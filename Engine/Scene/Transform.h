#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// A pose relative to a parent. The pose in the world is worked out when it is asked for, and kept until it or a pose
/// above it changes: a change marks the poses below as out of date, so that asking is quick however deep it hangs.
class Transform {
public:
    Transform() = default;
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Pose& GetLocalPose() const { return _local; }
    const Vec3& GetLocalPosition() const { return _local.position; }
    const Quat& GetLocalRotation() const { return _local.rotation; }
    const Vec3& GetLocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    /// Moves and turns it, and keeps its scale: what hangs below keeps its scale in the world too.
    void SetLocalPlace(const Vec3& position, const Quat& rotation);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({_local.position, rotation, _local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({_local.position, _local.rotation, scale}); }

    const Pose& GetPose() const;
    /// The scale in the world alone. It is kept apart from the whole pose, since bodies that move and turn every step
    /// seldom change their size: asking for it after a move costs nothing.
    Vec3 GetScale() const;
    Vec3 GetPosition() const { return GetPose().position; }
    Quat GetRotation() const { return GetPose().rotation; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Moves and turns it in the world, and keeps its scale. The local pose follows from the parent's, and the pose in
    /// the world is known at once, with no trip back through the parent's.
    void SetPlace(const Vec3& position, const Quat& rotation);

    Vec3 GetUp() const { return GetRotation() * Up; }
    /// Turns so that the up axis points along `direction`. A zero direction changes nothing.
    void SetUp(const Vec3& direction);
    /// Turns about one of its own axes.
    void Rotate(const Vec3& localAxis, float degrees);

protected:
    void SetParentTransform(Transform* parent);

private:
    /// This pose and those below it, and their scales in the world too where `scaleToo`. Where one is out of date
    /// already, so is it below.
    void MarkStale(bool scaleToo);

    Pose _local;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Pose _world;
    mutable Vec3 _worldScale{1};
    mutable bool _stale = true;
    mutable bool _scaleStale = true;
};

} // namespace Engine
