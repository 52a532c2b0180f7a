#include "Engine/Scene/Transform.h"

namespace Engine {

void Transform::SetLocalPose(const Pose& pose)
{
    _local = pose;
    _stale = true;
}

const Pose& Transform::GetPose() const
{
    const Pose* parent = _parent ? &_parent->GetPose() : nullptr;
    if (_stale || (parent && _parentRevision != _parent->_revision)) {
        _world = parent ? parent->ToWorld(_local) : _local;
        _parentRevision = parent ? _parent->_revision : 0;
        _stale = false;
        ++_revision;
    }
    return _world;
}

void Transform::SetPosition(const Vec3& position)
{
    SetLocalPosition(_parent ? _parent->GetPose().ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation)
{
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->GetRotation()) * rotation : rotation));
}

void Transform::SetUp(const Vec3& direction)
{
    if (Normalized(direction) != Vec3{0})
        SetRotation(TurnBetween(Up, direction));
}

void Transform::Rotate(const Vec3& localAxis, float degrees)
{
    SetLocalRotation(glm::normalize(_local.rotation * AroundAxis(localAxis, degrees)));
}

void Transform::SetParentTransform(const Transform* parent)
{
    _parent = parent;
    _stale = true;
}

} // namespace Engine
