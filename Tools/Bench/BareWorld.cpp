/*
 * Rebuilds the game's physics world as plain Bullet objects that can be stepped without the game
 * around them, and times the steps of the game's own world. The BareWorld constructor copies the
 * bodies with their shapes and state, then the joints between them; Step sets the damping and
 * advances the copy, with PullToPlane called back on the way. StepCounter adds up the time between
 * the two callbacks that Bullet makes around each internal step. Both classes hand their own
 * address to a world, so they must not move while hooked.
 */
#include "Tools/Bench/BareWorld.h"

#include "Engine/Physics/Simulation.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace Bench {
namespace {

constexpr float WorldReach = 200; // As the game's.
constexpr int MostSolids = 4096;
constexpr float Gravity = 9.81f;

std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape& shape)
{
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // Bullet's constructor takes the full height between the centres of the two caps, while
        // the getter gives half of it.
        copy = std::make_unique<btCapsuleShape>(capsule.getRadius(), 2 * capsule.getHalfHeight());
        break;
    }
    case BOX_SHAPE_PROXYTYPE:
        // Setting the margin below keeps the outer size, which is the one a box is made with.
        copy = std::make_unique<btBoxShape>(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        break;
    default: throw std::runtime_error("A shape that the bare world cannot copy");
    }
    copy->setMargin(shape.getMargin());
    return copy;
}

/// Bullet's damping, a share lost over a second, that takes away as much in a step as the game's drag does.
float ToDamping(float drag, float step)
{
    // Bullet multiplies speed by (1 - damping) ^ step, so this leaves 1 / (1 + drag * step) of it.
    // With a drag of 1 and a step of 0.25 the damping is 1 - 1.25 ^ -4 = 0.5904, and 0.4096 ^ 0.25
    // = 0.8 = 1 / 1.25. The step must be above zero.
    return 1 - std::pow(1 + drag * step, -1 / step);
}

} // namespace

StepCounter::StepCounter() : _world(Engine::Simulation::Get().world)
{
    // The last argument picks the callback before the step; the one below comes after it. A world
    // has a single user pointer, so both must be given the same one.
    _world.setInternalTickCallback(
        [](btDynamicsWorld* stepped, btScalar /*seconds*/) {
            static_cast<StepCounter*>(stepped->getWorldUserInfo())->_began = std::chrono::steady_clock::now();
        },
        this, true);
    _world.setInternalTickCallback(
        [](btDynamicsWorld* stepped, btScalar length) {
            auto& counter = *static_cast<StepCounter*>(stepped->getWorldUserInfo());
            ++counter.steps;
            // The clock is read before the length is stored, so the growth of that list is not
            // part of this step's time.
            counter.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - counter._began).count();
            counter.lengths.push_back(length);
        },
        this, false);
}

StepCounter::~StepCounter()
{
    _world.setInternalTickCallback(nullptr, nullptr, true);
    _world.setInternalTickCallback(nullptr);
}

BareWorld::BareWorld()
    : _broadphase({-WorldReach, -WorldReach, -WorldReach}, {WorldReach, WorldReach, WorldReach}, MostSolids, nullptr,
                  true)
{
    const btDiscreteDynamicsWorld& game = Engine::Simulation::Get().world;
    // The game applies gravity itself, as a change of speed before each step; here Bullet does.
    _world.setGravity({0, -Gravity, 0});
    _world.getSolverInfo() = const_cast<btDiscreteDynamicsWorld&>(game).getSolverInfo();
    _dispatcher.setDispatcherFlags(0);
    _world.setForceUpdateAllAabbs(false);
    _world.setInternalTickCallback(PullToPlane, this, true);

    std::map<const btRigidBody*, btRigidBody*> copies;
    const btCollisionObjectArray& objects = game.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* original = btRigidBody::upcast(objects[i]);
        if (!original)
            continue;
        const btCollisionShape& shape = *original->getCollisionShape();
        std::unique_ptr<btCollisionShape>& copiedShape = _shapes.emplace_back(CopyShape(shape));
        // Bullet keeps the inverse, with 0 for a body that cannot be pushed: 0.5 gives a mass of
        // 2, and 0 stays 0. The inertia below is treated the same way, axis by axis.
        const float mass = original->getInvMass() > 0 ? 1 / original->getInvMass() : 0;
        btVector3 inertia{0, 0, 0};
        const btVector3 inverseInertia = original->getInvInertiaDiagLocal();
        for (int axis = 0; axis < 3; ++axis)
            inertia[axis] = inverseInertia[axis] > 0 ? 1 / inverseInertia[axis] : 0;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, copiedShape.get(), inertia);
        info.m_startWorldTransform = original->getWorldTransform();
        info.m_friction = original->getFriction();
        info.m_restitution = original->getRestitution();
        info.m_linearSleepingThreshold = original->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = original->getAngularSleepingThreshold();
        auto& body = _bodies.emplace_back(std::make_unique<btRigidBody>(info));
        body->setLinearFactor(original->getLinearFactor());
        body->setAngularFactor(original->getAngularFactor());
        body->setCollisionFlags(original->getCollisionFlags());
        // The game's drag, which it applies itself, is Bullet's damping here, set for each step's length.
        if (const auto* proxy = static_cast<const Engine::ColliderProxy*>(original->getUserPointer());
            proxy && proxy->isDynamic) {
            const Engine::RigidBody& game = *proxy->collider.GetBody();
            // A body whose linear factor lets it move along z counts as loose, and PullToPlane
            // acts on those alone.
            _pushed.push_back({body.get(), game.drag, game.GetAngularDrag(), original->getLinearFactor().z() > 0});
        }
        const btBroadphaseProxy& proxy = *original->getBroadphaseHandle();
        _world.addRigidBody(body.get(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
        body->setLinearVelocity(original->getLinearVelocity());
        body->setAngularVelocity(original->getAngularVelocity());
        // Done after adding, which may itself change the state, and forced, since the plain setter
        // leaves some states as they are.
        body->forceActivationState(original->getActivationState());
        body->setDeactivationTime(original->getDeactivationTime());
        copies[original] = body.get();
    }

    // Joints come after the bodies, since `at` throws when either end has no copy.
    for (int i = 0; i < game.getNumConstraints(); ++i) {
        const auto* cone = dynamic_cast<const btConeTwistConstraint*>(game.getConstraint(i));
        if (!cone)
            throw std::runtime_error("A joint that the bare world cannot copy");
        auto copy = std::make_unique<btConeTwistConstraint>(*copies.at(&cone->getRigidBodyA()),
                                                            *copies.at(&cone->getRigidBodyB()), cone->getAFrame(),
                                                            cone->getBFrame());
        copy->setLimit(cone->getSwingSpan1(), cone->getSwingSpan2(), cone->getTwistSpan());
        _world.addConstraint(copy.get(), true);
        _joints.push_back(std::move(copy));
    }
}

BareWorld::~BareWorld()
{
    // The world holds bare pointers to both. Joints go first, while the bodies they refer to are
    // still in place.
    for (const auto& joint : _joints)
        _world.removeConstraint(joint.get());
    for (const auto& body : _bodies)
        _world.removeRigidBody(body.get());
}

void BareWorld::Step(float seconds)
{
    for (const Pushed& each : _pushed)
        each.body->setDamping(ToDamping(each.drag, seconds), ToDamping(each.angularDrag, seconds));
    // With no substeps allowed, Bullet takes a single step of exactly this length instead of
    // cutting the time into fixed ones.
    _world.stepSimulation(seconds, 0);
}

// The game's spring to the plane of play, on the speed after gravity and before the solver, as the game sets it.
void BareWorld::PullToPlane(btDynamicsWorld* world, btScalar seconds)
{
    for (const Pushed& each : static_cast<BareWorld*>(world->getWorldUserInfo())->_pushed) {
        // Bodies held to the plane need no pull, and sleeping ones are left at rest.
        if (!each.isLoose || !each.body->isActive())
            continue;
        btVector3 velocity = each.body->getLinearVelocity();
        velocity.setZ(Engine::PullToPlane(each.body->getWorldTransform().getOrigin().z(), velocity.z(), seconds));
        each.body->setLinearVelocity(velocity);
    }
}

Engine::PhysicsCounts BareWorld::Count() const
{
    return Engine::CountWorld(_world);
}

} // namespace Bench
