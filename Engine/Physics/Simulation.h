#pragma once

// The Bullet side of physics. Only this folder's sources include it, and the benchmark's bare copy of the world.

#include "Engine/Core/Subsystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/LayerTable.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

inline btVector3 ToBullet(const Vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    return btTransform({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform)
{
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

/// The speed in depth, after a step, of a loose body that should not stray from the plane of play.
float PullToPlane(float depth, float speed, float seconds);

/// What a Bullet world holds, the count of steps aside.
PhysicsCounts CountWorld(const btDiscreteDynamicsWorld& world);

/// Bullet's world, which holds the solid colliders. Gravity, drag, triggers and queries are ours.
class Simulation : public Subsystem<Simulation> {
    class World final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void solveConstraints(btContactSolverInfo& solverInfo) override;
        void predictUnconstraintMotion(btScalar seconds) override;
        void createPredictiveContacts(btScalar seconds) override;
    };

    /// Bullet makes its pools of contacts and of pair handlers whole at the start, and writes into each of their
    /// slots: 4,096 of each by default, 4.4 MB that stay resident. Past a pool it allocates each one on its own.
    static btDefaultCollisionConstructionInfo SizePools();

    btDefaultCollisionConfiguration _configuration{SizePools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btAxisSweep3 _broadphase; ///< Unlike the tree, it does not order its pairs by address, so runs repeat.
    btSequentialImpulseConstraintSolver _solver;

public:
    Simulation();

    World world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    int lastProxyId = 0;
    /// The dynamic proxies, in the order of `Collider::All`, packed for the walks before and after every step.
    /// Listed again after one comes, goes or changes kind.
    std::vector<ColliderProxy*> dynamics;
    bool areDynamicsListed = false;
};

/// An active collider as Bullet sees it. It catches up with its component when asked, so game code can change
/// switches, layers and poses freely, also from inside a notice.
struct ColliderProxy final : Transform::Placer {
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    /// Colliders come and go all through play, as shots, blades and beams are switched on and off, so a dropped
    /// proxy's memory waits for the next one rather than going back to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    /// Takes over whatever game code has changed.
    void CatchUp()
    {
        // Nearly every body is just as the last step or showing left it: neither switched, nor moved by hand, nor
        // moved to another layer or scale. That takes a look at a few numbers kept together, here in the walk.
        if (!isDynamic || !IsAsLeft())
            TakeOver();
    }
    /// For a dynamic one: what comes before and after Bullet's step.
    void BeginStep(float seconds);
    void EndStep();
    /// Takes back a step that went wrong.
    void Undo();
    /// Puts a dynamic one's object a share of the way from the last step but one to the last.
    void Show(float share);
    /// Where the last step left it, for its object given to `Transform::PlaceLater`.
    Pose FindPlace(const Pose& above) override;

    bool Overlaps(const btConvexShape& otherShape, const btTransform& otherPlace) const;
    /// Round it in the world, where the last step or move left it. Worked out only when asked: most bodies are in no
    /// query's way between two steps.
    const Bounds& GetBounds() const;
    int CountJumps() const
    {
        const RigidBody* body = collider.GetBody();
        return body ? body->_jumps : 0;
    }

    Collider& collider;
    const int id; ///< Later ones are greater.
    bool isDynamic = false;

private:
    // What the walks before and after every step read of a dynamic one lies together, ahead of Bullet's body: once a
    // step has gone through Bullet's working memory, each line that a walk touches for each body is fetched again.
    Object& _object;            ///< Its collider's.
    RigidBody* _body = nullptr; ///< Of a dynamic one. It is on the same object, and lasts as long as the collider.
    Vec3 _scale{1};             ///< Its object's in the world, when `_solid` was last looked at.
    Vec3 _offset{0};            ///< From its object's origin to its collider's middle, at that scale, unturned.
    int _layer = 0;
    int _jumps = 0;
    std::uint32_t _placing = 0; ///< The object's mark of the last placing.
    bool _turns = false;        ///< A dynamic one that is free to turn.
    bool _isShownKnown = true;
    bool _isPlacedLater = false; ///< Its object waits to be put where the last step left it.
    Pose _previous;              ///< Of its middle, in the world.
    Pose _current;
    Pose _shownUnder; ///< The parent's pose in the world when it was given.
    Pose _shownPlace; ///< Where it was put in the world, for a body that turns: `_shown` follows when asked.
    Pose _shown;      ///< The local pose that we gave its object. Any other is game code's doing.

public:
    btRigidBody object{0, nullptr, nullptr};
    std::unique_ptr<btConvexShape> shape;

private:
    bool IsAsLeft() const
    {
        const RigidBody* body = collider.GetBody();
        return body && _jumps == body->_jumps && !_isShownKnown && _object.IsStillPlaced(_placing) &&
               _layer == collider.GetLayer() && !collider.IsResizable() && _object.GetScale() == _scale;
    }
    void TakeOver();
    void Rebuild();
    void Configure(const RigidBody& body);
    void Leave();
    void Place(const Pose& pose);
    void WakeNeighbours();
    void ForgetBounds() { _areBoundsKnown = false; }
    void Measure(const Vec3& scale);
    Pose FindMiddle() const;
    /// The local pose that we gave its object, worked out from the place in the world where we put it.
    const Pose& GetShown();
    /// Puts its object where the last step left it, if it waits for that.
    void Settle() const;
    /// Nothing but us has set its object's local pose since we showed it.
    bool IsUntouched();
    /// Its collider's geometry is no longer the one that Bullet has.
    bool IsResized();

    Solid _solid;
    mutable Bounds _bounds;
    mutable bool _areBoundsKnown = false;
};

} // namespace Engine
