#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Bench {

/// A plain Bullet world holding copies of the game's bodies and joints as they are now: the same shapes, masses,
/// places, speeds, drags, layers, sleep and solver settings, with none of the game around it.
class BareWorld {
public:
    /// `step` is the length of the steps that it will take, in seconds.
    BareWorld(const btDiscreteDynamicsWorld& game, float step);
    ~BareWorld();
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    void Step(float seconds) { _world.stepSimulation(seconds, 0); }
    int CountBodies() const { return _world.getNumCollisionObjects(); }
    int CountJoints() const { return _world.getNumConstraints(); }
    int CountAwake() const;
    int CountContacts() const { return _dispatcher.getNumManifolds(); }

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btAxisSweep3 _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
};

} // namespace Bench
