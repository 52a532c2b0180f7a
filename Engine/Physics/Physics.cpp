/*
 * Turns the clock's uneven frames into steps of the simulation, and answers ray and sphere
 * queries. A step brings the proxies up to date, attaches joints, runs Bullet, writes the results
 * to the objects and only then sends the contact notices. The part of a step left over after the
 * last one blends the poses that are shown. Queries go through the list of colliders and bring
 * each candidate up to date before testing it.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/Simulation.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

void CatchUpAll()
{
    for (const Collider* collider : Collider::All())
        collider->GetProxy().CatchUp();
}

/// Colliders are listed parents first, which is the order in which poses must be written.
template <class Action>
void ForEachDynamic(const Action& action)
{
    Simulation& simulation = Simulation::Get();
    // The list is kept from call to call, and built again only after something has cleared the
    // flag.
    if (!std::exchange(simulation.areDynamicsListed, true)) {
        simulation.dynamics.clear();
        for (const Collider* collider : Collider::All()) {
            if (ColliderProxy& proxy = collider->GetProxy(); proxy.isDynamic)
                simulation.dynamics.push_back(&proxy);
        }
    }
    for (ColliderProxy* proxy : simulation.dynamics)
        action(*proxy);
}

/// The distances between which a ray is near `bounds`. The first is the greater when it never is.
Vec2 ClipRay(const Vec3& origin, const Vec3& direction, const Bounds& bounds)
{
    // Lets the shortened ray start a little before a surface that lies right on the bounds, and
    // end a little beyond it.
    constexpr float Slack = 0.1f;
    Vec2 span{0, Physics::LongestRay};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 sides = Vec2{bounds.min[axis] - Slack, bounds.max[axis] + Slack} - origin[axis];
        if (std::abs(direction[axis]) > NegligibleLength) {
            const Vec2 crossings = sides / direction[axis];
            // A negative direction crosses the far side first, hence the sorting. From the origin
            // along x, bounds from 5 to 6 give a span of 4.9 to 6.1.
            span = {std::max(span[0], std::min(crossings[0], crossings[1])),
                    std::min(span[1], std::max(crossings[0], crossings[1]))};
        } else if (sides[0] > 0 || sides[1] < 0) {
            // The ray runs parallel to these two sides and outside them, so the span is empty.
            return {1, 0};
        }
    }
    return span;
}

// Bullet's ray test is only as exact as the ray is short, so it is given just the part that matters.
std::optional<RaycastHit> CastAt(ColliderProxy& proxy, const Vec3& origin, const Vec3& direction)
{
    const Vec2 span = ClipRay(origin, direction, proxy.GetBounds());
    if (span[0] >= span[1])
        return std::nullopt;

    const btTransform from = ToBullet(Pose{origin + direction * span[0]});
    const btTransform to = ToBullet(Pose{origin + direction * span[1]});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &proxy.object, proxy.shape.get(), proxy.object.getWorldTransform(),
                                    result);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the shortened ray: with a span of 4.9 to 6.1, a fraction of a half is a
    // distance of 5.5.
    const float distance = glm::mix(span[0], span[1], result.m_closestHitFraction);
    return RaycastHit{&proxy.collider, origin + direction * distance, FromBullet(result.m_hitNormalWorld), distance};
}

} // namespace

Physics::Physics() : _simulation(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::Update()
{
    const Clock& clock = Clock::Get();
    if (clock.GetDeltaTime() > 0)
        _stepsDue += clock.GetDeltaTime() / clock.GetPhysicsStep();
    // With 2.5 steps due, two are run, and the 0.5 left over tells `Show` how far to blend. It
    // also counts towards the next frame.
    for (; _stepsDue >= 1; --_stepsDue)
        Step(clock.GetPhysicsStep());

    CatchUpAll();
    {
        const Transform::Walk walk;
        ForEachDynamic([this](ColliderProxy& proxy) { proxy.Show(_stepsDue); });
    }
    // Each body that was left to be placed when asked has been placed again by now.
    Transform::SettleAll();
}

void Physics::Step(float seconds)
{
    CatchUpAll();
    for (Joint* joint : Joint::All())
        joint->Attach();

    ForEachDynamic([=](ColliderProxy& proxy) { proxy.BeginStep(seconds); });
    // With no substeps allowed, Bullet takes the whole time as one step instead of dividing it by
    // a clock of its own.
    _simulation->world.stepSimulation(seconds, 0);
    ++_steps;
    {
        // The objects are put at the very end of the step, because triggers and notices must find
        // them there. `Update` blends them afterwards.
        const Transform::Walk walk;
        ForEachDynamic([](ColliderProxy& proxy) {
            proxy.EndStep();
            proxy.Show(1);
        });
    }

    // Triggers ride on the objects that have just moved.
    for (const Collider* collider : Collider::All()) {
        if (collider->IsTrigger())
            collider->GetProxy().CatchUp();
    }
    _contacts.Update();
}

PhysicsCounts Physics::Count() const
{
    PhysicsCounts counts = CountWorld(_simulation->world);
    counts.steps = _steps;
    return counts;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, LayerMask layers)
{
    std::optional<RaycastHit> nearest;
    if (direction == Vec3{0})
        return nearest;
    for (const Collider* collider : Collider::All()) {
        if (collider->IsTrigger() || (layers & MaskOf(collider->GetLayer())) == 0)
            continue;
        collider->GetProxy().CatchUp();
        const auto hit = CastAt(collider->GetProxy(), origin, direction);
        // Of two hits equally near, the one listed first stays.
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
    return nearest;
}

std::size_t Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::span<Collider*> found)
{
    const btSphereShape sphere(radius);
    std::size_t count = 0;
    for (Collider* collider : Collider::All()) {
        // Once `found` is full the rest are passed over, so a result equal to its size may mean
        // that there were more. They come in listed order, not by distance.
        if (count == found.size() || (layers & MaskOf(collider->GetLayer())) == 0)
            continue;
        ColliderProxy& proxy = collider->GetProxy();
        proxy.CatchUp();
        if (proxy.GetBounds().Overlaps({center - radius, center + radius}) &&
            proxy.Overlaps(sphere, ToBullet(Pose{center})))
            found[count++] = collider;
    }
    return count;
}

} // namespace Engine
