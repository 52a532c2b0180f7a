#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Scene/LayerTable.h"

namespace Engine {

class Simulation;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// What the world holds now, and how far it has gone, as a benchmark counts them.
struct PhysicsCounts {
    int bodies = 0; ///< Solid colliders, asleep or not.
    int awake = 0;  ///< Moving bodies that are not asleep.
    int joints = 0;
    int contacts = 0; ///< Pairs of colliders near enough to be looked at closely.
    int points = 0;   ///< Where those pairs touch.
    int steps = 0;    ///< Since the physics began.
};

/// Steps the simulation by the clock's physics step, and answers questions about space.
class Physics : public Subsystem<Physics> {
public:
    /// Further than any level reaches. A ray of truly unlimited length would be lost in rounding.
    static constexpr float LongestRay = 1000;

    Physics();
    ~Physics();

    /// Runs the steps that are due, each followed by its notices, and shows the bodies between the last two.
    void Update();

    /// The nearest solid collider along a unit `direction`, other than one that the ray starts in.
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, LayerMask layers = AllLayers);
    /// Fills `found` from the front with the colliders, triggers too, that reach into a sphere. Gives their number.
    static std::size_t OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::span<Collider*> found);

    PhysicsCounts Count() const;

private:
    void Step(float seconds);

    std::unique_ptr<Simulation> _simulation;
    Contacts _contacts;
    float _stepsDue = 0; ///< In steps, not seconds, since the length of a step changes with slow motion.
    int _steps = 0;
};

} // namespace Engine
