#include "Engine/Physics/Simulation.h"

#include "Engine/Physics/Joint.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float WorldReach = 200;
constexpr int MostSolids = 4096;
constexpr float SlowestBounce = 1; ///< Anything slower settles.

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid)
{
    const Vec3& half = solid.halfSize;
    if (solid.kind == Solid::Kind::Sphere)
        return std::make_unique<btSphereShape>(half.x);
    if (solid.kind == Solid::Kind::Capsule)
        return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));

    constexpr float CornerRadius = 0.01f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(CornerRadius);
    return box;
}

bool IsFinite(const Vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

/// A step's outcome is numbers, and inside the reach of the broadphase, beyond which Bullet drops a body.
bool IsInWorld(const Vec3& velocity, const Vec3& spin, const Pose& pose)
{
    const Quat& turn = pose.rotation;
    return IsFinite(velocity) && IsFinite(spin) && IsFinite(Vec3{turn.x, turn.y, turn.z}) && std::isfinite(turn.w) &&
           IsFinite(pose.position) && glm::all(glm::lessThan(glm::abs(pose.position), Vec3{WorldReach}));
}

inline Vec3 LimitSpeed(const Vec3& velocity)
{
    // Nearly every body is well under the limit, and is let go without a root.
    const float squared = glm::dot(velocity, velocity);
    constexpr float SquaredLimit = RigidBody::SpeedLimit * RigidBody::SpeedLimit;
    return squared > SquaredLimit ? velocity * (RigidBody::SpeedLimit / std::sqrt(squared)) : velocity;
}

} // namespace

PhysicsCounts CountWorld(const btDiscreteDynamicsWorld& world)
{
    PhysicsCounts counts;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    counts.bodies = objects.size();
    for (int i = 0; i < objects.size(); ++i)
        counts.awake += objects[i]->isStaticOrKinematicObject() || !objects[i]->isActive() ? 0 : 1;
    counts.joints = world.getNumConstraints();
    const btDispatcher& dispatcher = *world.getDispatcher();
    counts.contacts = dispatcher.getNumManifolds();
    for (int i = 0; i < counts.contacts; ++i)
        // Bullet has no const way to read a manifold.
        counts.points += const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(i)->getNumContacts();
    return counts;
}

float PullToPlane(float depth, float speed, float seconds)
{
    constexpr float FreePlay = 0.15f;
    constexpr float Stiffness = 120;
    constexpr float Damping = 20;
    const float excess = depth - std::clamp(depth, -FreePlay, FreePlay);
    return excess == 0 ? speed : speed - (excess * Stiffness + speed * Damping) * seconds;
}

btDefaultCollisionConstructionInfo Simulation::SizePools()
{
    // A pile of 40 ragdolls touches in some 450 pairs; a level in play in a few dozen.
    constexpr int Pairs = 1024;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = Pairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = Pairs;
    return pools;
}

Simulation::Simulation()
    : _broadphase(ToBullet(Vec3{-WorldReach}), ToBullet(Vec3{WorldReach}), MostSolids, nullptr, true)
{
    // Colliders touch within the same small distance, whatever their size.
    _dispatcher.setDispatcherFlags(0);
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);

    // Overlap is mended by moving bodies apart, at every depth. Turned into speed, it would launch them.
    btContactSolverInfo& solver = world.getSolverInfo();
    solver.m_splitImpulse = true;
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = 0.8f;
    solver.m_restitutionVelocityThreshold = SlowestBounce;
}

// Bullet lets a body close the last gap within the step and takes that speed out of its bounce. With the short steps
// of slow motion nothing of the bounce would be left, so a bouncy contact counts as closed from the start.
void Simulation::World::solveConstraints(btContactSolverInfo& solverInfo)
{
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
        const btVector3 velocity = btRigidBody::upcast(manifold.getBody0())->getLinearVelocity() -
                                   btRigidBody::upcast(manifold.getBody1())->getLinearVelocity();
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            btManifoldPoint& point = manifold.getContactPoint(k);
            if (point.m_combinedRestitution > 0 && velocity.dot(point.m_normalWorldOnB) < -SlowestBounce)
                point.setDistance(std::min(point.getDistance(), 0.0f));
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

// Drag is ours, and Bullet's damping is left at nothing, as is its extra damping of slow bodies: damping would take
// two powers for each body each step, only to multiply its speeds by one.
void Simulation::World::predictUnconstraintMotion(btScalar seconds)
{
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject())
            continue;
        if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0)
            body.applyDamping(seconds);
        body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
}

// Only a body that sweeps ahead of its step gets contacts ahead of time, and none does: the others would each have
// their move worked out here for nothing, before it is worked out again and taken.
void Simulation::World::createPredictiveContacts(btScalar seconds)
{
    releasePredictiveContacts();
    const bool sweeps = getDispatchInfo().m_useContinuous;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (sweeps && m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0)
            createPredictiveContactsInternal(&m_nonStaticRigidBodies[i], 1, seconds);
        else
            m_nonStaticRigidBodies[i]->setHitFraction(1);
    }
}

namespace {

struct SpareProxy {
    SpareProxy* next;
};

SpareProxy* spareProxies = nullptr; // Proxies live on the main thread only.

} // namespace

void* ColliderProxy::operator new(std::size_t size)
{
    return spareProxies ? std::exchange(spareProxies, spareProxies->next) : ::operator new(size);
}

void ColliderProxy::operator delete(void* memory) noexcept
{
    spareProxies = ::new (memory) SpareProxy{spareProxies};
}

ColliderProxy::ColliderProxy(Collider& owner)
    : collider(owner), id(++Simulation::Get().lastProxyId), _object(owner.GetObject())
{
    object.setUserPointer(this);
}

ColliderProxy::~ColliderProxy()
{
    Settle();
    Leave();
    if (isDynamic)
        Simulation::Get().areDynamicsListed = false;
}

void ColliderProxy::TakeOver()
{
    Settle();
    RigidBody* body = collider.GetBody();
    const bool isTrigger = collider.IsTrigger();
    const bool wantsDynamic = body && !body->IsKinematic() && !isTrigger;
    const bool wasSwitched = !isTrigger && _jumps != (body ? body->_jumps : 0);
    if (!shape || wasSwitched || _layer != collider.GetLayer() || IsResized()) {
        if (std::exchange(isDynamic, wantsDynamic) != wantsDynamic)
            Simulation::Get().areDynamicsListed = false;
        Rebuild();
    } else if (!isDynamic) {
        if (const Pose middle = FindMiddle();
            middle.position != _current.position || middle.rotation != _current.rotation)
            Place(middle);
    } else if (!_isShownKnown && _object.IsStillPlaced(_placing)) {
        // Just as the last step or frame left it.
    } else if (const Pose& local = _object.GetLocalPose(); local.position != GetShown().position) {
        ++body->_jumps;
        Rebuild();
    } else if (local.rotation != GetShown().rotation) {
        _shown.rotation = local.rotation;
        // The bounds stay where the last step left them until the next.
        GetBounds();
        _previous.rotation = _current.rotation = _object.GetRotation();
        object.setCenterOfMassTransform(ToBullet(_current));
    }
}

bool ColliderProxy::IsResized()
{
    // Most colliders keep their own size for good, and then only a change of their object's scale can resize them.
    const Vec3 scale = _object.GetScale();
    if (!collider.IsResizable() && scale == _scale)
        return false;
    Measure(scale);
    return _solid != collider.GetSolid();
}

void ColliderProxy::Measure(const Vec3& scale)
{
    _scale = scale;
    _offset = scale * collider.GetCenter();
}

void ColliderProxy::BeginStep(float seconds)
{
    RigidBody& body = *_body;
    _previous = _current;
    if (std::exchange(body._disturbed, false))
        object.activate();
    if (!object.isActive())
        return;

    // Gravity is along y alone: the other two are left as they are, just as taking away nothing would leave them.
    Vec3 velocity = body._velocity;
    velocity.y -= body.useGravity ? Gravity * seconds : 0;
    velocity.z = body.freedom == Freedom::Loose ? PullToPlane(_current.position.z, velocity.z, seconds) : 0;
    object.setLinearVelocity(ToBullet(LimitSpeed(velocity / (1 + body.drag * seconds))));
    object.setAngularVelocity(ToBullet(body._spin / (1 + body.angularDrag * seconds)));
    if (const Vec3 twist = std::exchange(body._pendingTwist, Vec3{0}); twist != Vec3{0})
        object.applyTorqueImpulse(ToBullet(twist));
}

void ColliderProxy::EndStep()
{
    RigidBody& body = *_body;
    const Vec3 velocity = FromBullet(object.getLinearVelocity());
    const Vec3 spin = FromBullet(object.getAngularVelocity());
    const Pose reached = FromBullet(object.getWorldTransform());
    if (IsInWorld(velocity, spin, reached)) {
        body._velocity = LimitSpeed(velocity);
        body._spin = spin;
        _current = reached;
    } else {
        Undo();
    }
    ForgetBounds();
}

void ColliderProxy::Undo()
{
    // Bullet's solver can blow up on a thin box held against a ledge at several points, and throws the body out of
    // the world or makes its place no number at all. The step is undone: it stays where it was, at rest, and forgets
    // its contacts, whose pushes it would otherwise try again.
    RigidBody& body = *collider.GetBody();
    body._velocity = body._spin = Vec3{0};
    object.setLinearVelocity({0, 0, 0});
    object.setAngularVelocity({0, 0, 0});
    object.setCenterOfMassTransform(ToBullet(_current));
    if (object.getActivationState() == DISABLE_SIMULATION)
        object.forceActivationState(ACTIVE_TAG);
    btDiscreteDynamicsWorld& world = Simulation::Get().world;
    if (object.getBroadphaseHandle())
        world.getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), world.getDispatcher());
}

namespace {

const Pose Unparented; ///< The pose above a body with no parent.

/// Between two turns: the arc between them, near enough for the short turn of one step and cheaper to work out.
Quat Blend(const Quat& from, const Quat& to, float share)
{
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

bool IsSame(const Pose& one, const Pose& other)
{
    return one.position == other.position && one.rotation == other.rotation && one.scale == other.scale;
}

} // namespace

void ColliderProxy::Show(float share)
{
    // Just after a step the body is where the step left it, with nothing to blend.
    const bool isStepEnd = share >= 1;
    // An awake body that turns is put there only once something asks where it or what hangs below it is: the showing
    // between steps places it again in the same frame, and mostly nothing looks in between. The hero hears the floor
    // after every step, and any notice may read a pose.
    if (isStepEnd && _turns && object.isActive()) {
        _placing = _object.PlaceLater(*this);
        _shown.scale = _object.GetLocalScale();
        _isShownKnown = false;
        _isPlacedLater = true;
        return;
    }

    // The parent's pose is worked out along the whole chain above it, and a bone of a ragdoll hangs deep: one look
    // at it serves for the rotation and the position both.
    Object& shown = _object;
    const Object* parent = shown.GetParent();
    const Pose& above = parent ? parent->GetPose() : Unparented;
    // A body at rest, shown where it lies under a parent that has not moved, would be shown just so again. Settled
    // ragdolls lie about in their dozens, and a pose set anew is worked out anew for every bone below it.
    if (!_isPlacedLater && !object.isActive() && IsSame(_previous, _current) && IsSame(above, _shownUnder) &&
        IsUntouched())
        return;
    _isPlacedLater = false;
    _shownUnder = above;
    const Quat rotation = !_turns     ? above.rotation * shown.GetLocalRotation()
                          : isStepEnd ? _current.rotation
                                      : Blend(_previous.rotation, _current.rotation, share);
    const Vec3 middle = isStepEnd ? _current.position : glm::mix(_previous.position, _current.position, share);
    // The object's scale is the one that the walk before this one found: nothing changes it in between.
    const Vec3 position = middle - rotation * _offset;
    if (_turns) {
        // Its local pose is worked out only if something asks for it before the next showing.
        _placing = shown.SetPlace(position, rotation);
        _shownPlace = {position, rotation};
        _shown.scale = shown.GetLocalScale();
        _isShownKnown = false;
    } else {
        shown.SetLocalPlace(above.ToLocal(position), shown.GetLocalRotation());
        _shown = shown.GetLocalPose();
        _isShownKnown = true;
    }
}

Pose ColliderProxy::FindPlace(const Pose& above)
{
    // As the showing just after the step would have put it.
    _isPlacedLater = false;
    _shownUnder = above;
    _shownPlace = {_current.position - _current.rotation * _offset, _current.rotation};
    return _shownPlace;
}

void ColliderProxy::Settle() const
{
    if (_isPlacedLater)
        _object.GetPose();
}

const Pose& ColliderProxy::GetShown()
{
    Settle();
    if (!_isShownKnown) {
        const Pose local = Transform::FindLocalPlace(_shownUnder, _shownPlace.position, _shownPlace.rotation);
        _shown = {local.position, local.rotation, _shown.scale};
        _isShownKnown = true;
    }
    return _shown;
}

bool ColliderProxy::IsUntouched()
{
    if (!_isShownKnown && _object.IsStillPlaced(_placing))
        return true;
    return IsSame(_object.GetLocalPose(), GetShown());
}

bool ColliderProxy::Overlaps(const btConvexShape& otherShape, const btTransform& otherPlace) const
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput places;
    places.m_transformA = object.getWorldTransform();
    places.m_transformB = otherPlace;
    btPointCollector nearest;
    btGjkPairDetector(shape.get(), &otherShape, &simplex, &penetration).getClosestPoints(places, nearest, nullptr);
    // There is no nearest point when the two share their very middle.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

void ColliderProxy::Rebuild()
{
    Settle();
    Leave();
    _solid = collider.GetSolid();
    Measure(_object.GetScale());
    _layer = collider.GetLayer();
    _jumps = CountJumps();
    _shown = _object.GetLocalPose();
    _isShownKnown = true;
    shape = MakeShape(_solid);
    object.setCollisionShape(shape.get());
    _body = isDynamic ? collider.GetBody() : nullptr;
    _turns = _body && _body->freedom != Freedom::Upright;
    if (_body) {
        Configure(*_body);
    } else {
        // Bullet multiplies the surfaces of a pair, so these leave the say to the body.
        object.setFriction(1);
        object.setRestitution(1);
        object.setMassProps(0, {0, 0, 0});
        object.setLinearVelocity({0, 0, 0});
        object.setAngularVelocity({0, 0, 0});
    }
    Place(FindMiddle());
    if (!collider.IsTrigger())
        Simulation::Get().world.addRigidBody(&object, int(MaskOf(_layer)), int(LayerTable::Get().GetBlocking(_layer)));
}

void ColliderProxy::Configure(const RigidBody& body)
{
    constexpr float RestingSpeed = 0.2f;
    constexpr float RestingSpin = 1.5f;
    const float loose = body.freedom == Freedom::Loose ? 1 : 0;
    btVector3 inertia;
    shape->calculateLocalInertia(body.mass, inertia);
    object.setLinearFactor({1, 1, loose});
    object.setAngularFactor({loose, loose, body.freedom == Freedom::Upright ? 0.0f : 1.0f});
    object.setMassProps(body.mass, inertia * body.inertiaScale);
    object.setFriction(body.friction);
    object.setRestitution(body.bounciness);
    object.setSleepingThresholds(RestingSpeed, RestingSpin);
    object.activate(true);
}

void ColliderProxy::Leave()
{
    if (!object.isInWorld())
        return;
    while (object.getNumConstraintRefs() > 0)
        static_cast<Joint*>(object.getConstraintRef(0)->getUserConstraintPtr())->Detach();
    WakeNeighbours();
    Simulation::Get().world.removeRigidBody(&object);
}

void ColliderProxy::Place(const Pose& pose)
{
    _previous = _current = pose;
    object.setCenterOfMassTransform(ToBullet(pose));
    ForgetBounds();
    if (object.isInWorld()) {
        Simulation::Get().world.updateSingleAabb(&object);
        WakeNeighbours();
    }
}

void ColliderProxy::WakeNeighbours()
{
    const btBroadphasePairArray& pairs = Simulation::Get().world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* first = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (first == &object || second == &object)
            (first == &object ? second : first)->activate();
    }
}

const Bounds& ColliderProxy::GetBounds() const
{
    // One that has not caught up with its collider yet has no shape, and lies nowhere.
    if (!_areBoundsKnown && shape) {
        _areBoundsKnown = true;
        btVector3 least;
        btVector3 most;
        object.getAabb(least, most);
        _bounds = {FromBullet(least), FromBullet(most)};
    }
    return _bounds;
}

Pose ColliderProxy::FindMiddle() const
{
    const Pose& pose = _object.GetPose();
    return {pose.ToWorld(collider.GetCenter()), pose.rotation};
}

} // namespace Engine
