/*
 * Redraws a waving rope late in each frame while there is a hero and a shot is on. Shoot only
 * stores the target and sets the flag; OnLateUpdate moves the end, steps the spring and lays out
 * the points. An empty point list marks a new rope, so Clear is what separates one rope from the
 * next.
 */
#include "Scripts/Weapons/SpiderWeb.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

using namespace Engine;

namespace Weapons {
namespace {

/// Of the way still to go, the share that the end covers in a second's worth of frames.
constexpr float ReachRate = 50;
constexpr float SameSpot = 0.00001f;

/// The up axis of a turn that looks along `direction` with the world's up above it.
Vec3 GetUpAlong(const Vec3& direction)
{
    const Vec3 worldUp{0, 1, 0};
    const Vec3 right = glm::cross(worldUp, direction);
    // The cross product vanishes for a vertical or zero direction, and normalizing it would divide
    // by zero.
    if (glm::length(right) <= SameSpot)
        return direction.y > 0 ? Vec3{0, 0, -1} : direction.y < 0 ? Vec3{0, 0, 1} : worldUp;
    // For a direction of (1, 0, 0), right is (0, 0, -1) and the result is (0, 1, 0).
    return glm::normalize(glm::cross(direction, glm::normalize(right)));
}

} // namespace

void SpiderWeb::Describe(Schema<SpiderWeb>& schema)
{
    schema.Field("positionType", &SpiderWeb::positionType);
    schema.Field("quality", &SpiderWeb::quality).AtLeast(1);
    schema.Field("damper", &SpiderWeb::damper);
    schema.Field("strength", &SpiderWeb::strength);
    schema.Field("velocity", &SpiderWeb::velocity);
    schema.Field("waveCount", &SpiderWeb::waveCount);
    schema.Field("waveHeight", &SpiderWeb::waveHeight);
    schema.Field("affectCurve", &SpiderWeb::affectCurve);
    schema.Operation("SetHero", &SpiderWeb::SetHero);
    schema.Operation("Shoot", &SpiderWeb::Shoot);
    // Clear is overloaded, so the casts choose which one each name stands for.
    schema.Operation("Clear", static_cast<void (SpiderWeb::*)()>(&SpiderWeb::Clear));
    schema.Operation("ClearAfter", static_cast<Task (SpiderWeb::*)(float)>(&SpiderWeb::Clear));
    schema.AfterLoad(&SpiderWeb::CheckParts);
}

void SpiderWeb::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<LineRenderer>() != nullptr, "a LineRenderer beside the SpiderWeb");
}

void SpiderWeb::OnCreate()
{
    _lineRenderer = GetObject().GetComponent<LineRenderer>();
    _spring = {};
    // The spring's value scales the wave, so a target of 0 is the straight rope.
    _spring.SetTarget(0);
}

void SpiderWeb::Shoot(const Vec3& target)
{
    _grapplePoint = target;
    _isShooting = true;
}

void SpiderWeb::Clear()
{
    _isShooting = false;
    // Without a hero there is no hand to start from, and the end stays where it was.
    if (_hero)
        _currentGrapplePosition = GetHandPosition();
    _spring.Reset();
    _lineRenderer->points.clear();
}

Task SpiderWeb::Clear(float delay)
{
    // The wait is not tied to one rope: whichever is out when it ends is taken away.
    co_await Seconds(delay);
    Clear();
}

void SpiderWeb::OnLateUpdate()
{
    if (!_hero || !_isShooting)
        return;
    std::vector<Vec3>& points = _lineRenderer->points;
    // Only a new rope gets the kick; a Shoot at one already out just moves its target. The list is
    // sized here alone, 21 points for 20 segments, so quality must not grow while a rope is out.
    if (points.empty()) {
        _spring.SetVelocity(velocity);
        points.resize(std::size_t(quality) + 1);
    }
    const float deltaTime = DeltaTime();
    _spring.SetDamper(damper);
    _spring.SetStrength(strength);
    _spring.Update(deltaTime);

    const Vec3 hand = GetHandPosition();
    const Vec3 toPoint = _grapplePoint - hand;
    const Vec3 direction = glm::length(toPoint) > SameSpot ? glm::normalize(toPoint) : Vec3{0};
    const Vec3 up = GetUpAlong(direction);
    // At 60 frames a second the end covers 0.83 of what is left in each frame. A frame of 0.02
    // seconds or more arrives at once, and the clamp keeps it from overshooting.
    _currentGrapplePosition +=
        (_grapplePoint - _currentGrapplePosition) * std::clamp(deltaTime * ReachRate, 0.0f, 1.0f);

    for (int i = 0; i <= quality; ++i) {
        const float along = float(i) / float(quality);
        // With waveCount 3 the sine is 0 at both ends and -1 halfway, so a whole count holds the
        // rope to the hand and to its end.
        const Vec3 offset =
            up * waveHeight * std::sin(along * waveCount * glm::pi<float>()) * _spring.Value() * affectCurve.At(along);
        const Vec3 from = GetHandPosition();
        SetPoint(std::size_t(i), from + (_currentGrapplePosition - from) * std::clamp(along, 0.0f, 1.0f) + offset);
    }
}

void SpiderWeb::SetPoint(std::size_t index, const Vec3& world)
{
    // The line's points are in its own object's space.
    _lineRenderer->points[index] = _lineRenderer->GetObject().GetPose().ToLocal(world);
}

} // namespace Weapons
