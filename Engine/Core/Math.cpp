/*
 * Angles, turns and poses built on glm, with degrees outside and radians only at the calls that
 * need them. TurnBetween takes its angle from AngleBetween, so vectors without a direction give no
 * turn.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AngleBetween(const Vec3& a, const Vec3& b)
{
    if (Normalized(a) == Vec3{0} || Normalized(b) == Vec3{0})
        return 0;
    const glm::dvec3 first{a};
    const glm::dvec3 second{b};
    // Unlike an arc cosine, this stays exact near 0 and 180, and the lengths of the vectors cancel
    // out.
    return float(glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second))));
}

Quat AroundAxis(const Vec3& axis, float degrees)
{
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(const Vec3& degrees)
{
    return AroundAxis(Up, degrees.y) * AroundAxis(Right, degrees.x) * AroundAxis(Forward, degrees.z);
}

Quat TurnBetween(const Vec3& from, const Vec3& to)
{
    const float angle = AngleBetween(from, to);
    if (angle == 0)
        return NoRotation;

    // Opposite directions leave the axis open. Prefer the one that keeps the turn in the plane of the screen.
    const Vec3 start = Normalized(from);
    for (const Vec3& candidate : {glm::cross(start, Normalized(to)), Forward - start * start.z}) {
        if (const Vec3 axis = Normalized(candidate); axis != Vec3{0})
            return AroundAxis(axis, angle);
    }
    // Reached when both candidates vanish, as from Forward to its opposite.
    return AroundAxis(Up, angle);
}

float SmoothingShare(float lag, float deltaTime)
{
    // With deltaTime equal to lag the share is about 0.63; two half steps close just as much.
    return lag > 0 ? 1 - std::exp(-deltaTime / lag) : 1;
}

Pose Pose::ToWorld(const Pose& local) const
{
    return {ToWorld(local.position), rotation * local.rotation, scale * local.scale};
}

Mat4 Pose::ToMatrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace Engine
