#pragma once

#include "Engine/Physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

namespace Bench {

/// Bullet's own count of the steps that the game's world takes, whatever the clock does with slow motion, and the time
/// they take.
class StepCounter {
public:
    StepCounter();
    ~StepCounter();
    StepCounter(const StepCounter&) = delete;
    StepCounter& operator=(const StepCounter&) = delete;

    int steps = 0;
    double seconds = 0;         ///< Within Bullet's steps: the solver and the collisions.
    std::vector<float> lengths; ///< Of each step, in seconds of game time.

private:
    btDiscreteDynamicsWorld& _world;
    std::chrono::steady_clock::time_point _began;
};

/// A plain Bullet world holding copies of the game's bodies and joints as they are now: the same shapes, masses,
/// places, speeds, layers, sleep and solver settings, and the same gravity, drag and pull to the plane of play, with
/// none of the game around it.
class BareWorld {
public:
    BareWorld();
    ~BareWorld();
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    /// Slow motion shortens the game's steps, so each is given its length.
    void Step(float seconds);
    Engine::PhysicsCounts Count() const;

private:
    /// What the game does to a body before each step, Bullet's damping aside.
    struct Pushed {
        btRigidBody* body;
        float drag;
        float angularDrag;
        bool isLoose; ///< Held near the plane of play by a spring.
    };

    static void PullToPlane(btDynamicsWorld* world, btScalar seconds);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btAxisSweep3 _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
    std::vector<Pushed> _pushed;
};

} // namespace Bench
