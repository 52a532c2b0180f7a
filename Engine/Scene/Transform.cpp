#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Engine {

Transform::~Transform()
{
    BeforeChange();
    Drop();
    if (!Pending.empty())
        std::erase(Pending, this);
    SetParentTransform(nullptr);
    for (Transform* child : _children)
        child->_parent = nullptr;
}

void Transform::SetLocalPose(const Pose& pose)
{
    BeforeChange();
    ForgetPlace();
    ++_edits;
    const bool isResized = pose.scale != _local.scale;
    _local = pose;
    MarkStale(isResized);
}

void Transform::SetLocalPlace(const Vec3& position, const Quat& rotation)
{
    BeforeChange();
    ForgetPlace();
    ++_edits;
    _local.position = position;
    _local.rotation = rotation;
    MarkStale(false);
}

const Pose& Transform::WorkOutPose() const
{
    if (_placer) {
        Settle();
        return _world;
    }
    if (_isLocalStale)
        WorkOutLocal();
    _world = _parent ? _parent->GetPose().ToWorld(_local) : _local;
    _stale = false;
    return _world;
}

Vec3 Transform::WorkOutScale() const
{
    // As the whole pose would have it.
    _worldScale = _parent ? _parent->GetScale() * _local.scale : _local.scale;
    _scaleStale = false;
    return _worldScale;
}

void Transform::MarkStale(bool scaleToo)
{
    const bool wasStale = std::exchange(_stale, true);
    const bool wasScaleStale = !scaleToo || std::exchange(_scaleStale, true);
    if (wasStale && wasScaleStale)
        return;
    for (Transform* child : _children)
        child->MarkStale(scaleToo);
}

void Transform::SetPosition(const Vec3& position)
{
    SetLocalPosition(_parent ? _parent->GetPose().ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation)
{
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->GetRotation()) * rotation : rotation));
}

std::uint32_t Transform::SetPlace(const Vec3& position, const Quat& rotation)
{
    BeforeChange();
    Drop();
    MarkStale(false);
    _placed = {position, rotation};
    _under = _parent ? _parent->GetPose() : Pose{};
    _isLocalStale = true;
    _isPlaced = true;
    ++_edits;
    // What hangs below is out of date now, and this one is not.
    _world = {position, rotation, GetScale()};
    _stale = false;
    return ++_placings;
}

std::uint32_t Transform::PlaceLater(Placer& placer)
{
    BeforeChange();
    MarkStale(false);
    if (!_placer) {
        Pending.push_back(this);
        ++Waiting;
    }
    _placer = &placer;
    _isLocalStale = true;
    _isPlaced = true;
    ++_edits;
    return ++_placings;
}

void Transform::SettleAll()
{
    // By index: each one reads the pose above it, which may settle that first.
    for (std::size_t i = 0; Waiting > 0 && i < Pending.size(); ++i) {
        if (Pending[i]->_placer)
            Pending[i]->Settle();
    }
}

void Transform::Settle() const
{
    // Just as `SetPlace` would have left it, since nothing above it has moved in the meantime.
    Placer& placer = *_placer;
    Drop();
    _under = _parent ? _parent->GetPose() : Pose{};
    const Pose place = placer.FindPlace(_under);
    _placed = {place.position, place.rotation};
    _world = {place.position, place.rotation, GetScale()};
    _stale = false;
}

void Transform::Drop() const
{
    if (!_placer)
        return;
    _placer = nullptr;
    if (--Waiting == 0)
        Pending.clear();
}

Pose Transform::FindLocalPlace(const Pose& above, const Vec3& position, const Quat& rotation)
{
    return {above.ToLocal(position), glm::normalize(glm::conjugate(above.rotation) * rotation)};
}

void Transform::WorkOutLocal() const
{
    if (_placer)
        Settle();
    // From the parent's pose when it was placed, which it may have left since: the local pose is what stays.
    const Pose local = FindLocalPlace(_under, _placed.position, _placed.rotation);
    _local.position = local.position;
    _local.rotation = local.rotation;
    _isLocalStale = false;
}

void Transform::SetUp(const Vec3& direction)
{
    if (Normalized(direction) != Vec3{0})
        SetRotation(TurnBetween(Up, direction));
}

void Transform::Rotate(const Vec3& localAxis, float degrees)
{
    SetLocalRotation(glm::normalize(GetLocalRotation() * AroundAxis(localAxis, degrees)));
}

void Transform::SetParentTransform(Transform* parent)
{
    BeforeChange();
    // The local pose is what it keeps from under the parent it leaves.
    GetLocalPose();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    // Even where this one was out of date already, what hangs below may not be: it hung elsewhere.
    _stale = _scaleStale = false;
    MarkStale(true);
}

} // namespace Engine
