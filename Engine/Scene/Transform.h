#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A pose relative to a parent. The pose in the world is worked out when it is asked for, and kept until it or a pose
/// above it changes: a change marks the poses below as out of date, so that asking is quick however deep it hangs.
/// Given a place in the world instead, it keeps that and works out the local pose only when one is asked for.
class Transform {
public:
    /// Works out, when first asked, the place in the world of a transform given to `PlaceLater`.
    class Placer {
    public:
        /// The place, with no scale, under a parent posed `above` in the world now.
        virtual Pose FindPlace(const Pose& above) = 0;

    protected:
        ~Placer() = default;
    };

    /// Held while a walk places transforms in turn, parents before children, each one that waits for its placer among
    /// them. What a change in the walk leaves waiting below it is placed again later in the walk, before anything reads
    /// it, and so is not settled first.
    class Walk {
    public:
        Walk() { ++Walks; }
        ~Walk() { --Walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    Transform() = default;
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Pose& GetLocalPose() const
    {
        if (_isLocalStale)
            WorkOutLocal();
        return _local;
    }
    const Vec3& GetLocalPosition() const { return GetLocalPose().position; }
    const Quat& GetLocalRotation() const { return GetLocalPose().rotation; }
    const Vec3& GetLocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    /// Moves and turns it, and keeps its scale: what hangs below keeps its scale in the world too.
    void SetLocalPlace(const Vec3& position, const Quat& rotation);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, GetLocalRotation(), _local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({GetLocalPosition(), rotation, _local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({GetLocalPosition(), GetLocalRotation(), scale}); }

    const Pose& GetPose() const { return _stale ? WorkOutPose() : _world; }
    /// The scale in the world alone. It is kept apart from the whole pose, since bodies that move and turn every step
    /// seldom change their size: asking for it after a move costs nothing.
    Vec3 GetScale() const { return _scaleStale ? WorkOutScale() : _worldScale; }
    Vec3 GetPosition() const { return GetPose().position; }
    Quat GetRotation() const { return GetPose().rotation; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Moves and turns it in the world, to a rotation of unit length, and keeps its scale. The pose in the world is
    /// known at once, and the local one follows from the parent's pose now when it is asked for, also after the parent
    /// has moved on. Gives back a mark by which `IsStillPlaced` tells whether anything has set its local pose since.
    std::uint32_t SetPlace(const Vec3& position, const Quat& rotation);
    bool IsStillPlaced(std::uint32_t mark) const { return _isPlaced && _placings == mark; }
    /// As `SetPlace`, with the place left to `placer` until its pose, or one below it, is first read, or anything but a
    /// walk changes a pose: bodies are placed after every step, and most of them again before anything looks.
    std::uint32_t PlaceLater(Placer& placer);
    /// Puts in place every transform that waits for its placer.
    static void SettleAll();
    /// Counts the changes of its local pose, for what keeps something worked out from it.
    std::uint32_t CountEdits() const { return _edits; }
    /// The local place that puts a child of a parent posed `above` at `position` and `rotation` in the world.
    static Pose FindLocalPlace(const Pose& above, const Vec3& position, const Quat& rotation);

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
    void WorkOutLocal() const;
    const Pose& WorkOutPose() const;
    Vec3 WorkOutScale() const;
    /// Its local pose will be set whole: the one it was placed at is not wanted.
    void ForgetPlace()
    {
        Drop();
        _isLocalStale = _isPlaced = false;
    }
    /// A pose is about to change, which may move the parent of one that waits for its placer.
    static void BeforeChange()
    {
        if (Waiting > 0 && Walks == 0)
            SettleAll();
    }
    void Settle() const;
    /// It no longer waits for its placer.
    void Drop() const;

    static inline std::vector<const Transform*> Pending; ///< Some may have been placed since, or be placed again.
    static inline std::size_t Waiting = 0;               ///< Of those, the ones that still wait.
    static inline int Walks = 0;

    // What a pose in the world is read from, and what a placing writes, come first and lie together: bodies are
    // placed and their parents' poses read by the hundred after every step.
    mutable bool _stale = true;
    mutable bool _scaleStale = true;
    mutable bool _isLocalStale = false; ///< The local pose is yet to be worked out from the place it was given.
    bool _isPlaced = false;
    std::uint32_t _placings = 0;
    std::uint32_t _edits = 0;
    mutable Vec3 _worldScale{1};
    mutable Pose _world;
    mutable Placer* _placer = nullptr; ///< Of a place that is yet to be worked out.
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Pose _placed; ///< The place in the world that it was last given, with no scale.
    mutable Pose _under;  ///< Its parent's pose in the world then.
    mutable Pose _local;
};

} // namespace Engine
