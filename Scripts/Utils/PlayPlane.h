#pragma once

#include "Engine/Core/Math.h"

namespace Utils {

/// Where a point lies in the plane of play, z = 0, in which every body and every shot stays.
inline Engine::Vec3 OnPlane(Engine::Vec3 point)
{
    point.z = 0;
    return point;
}

/// The way from `from` to `to` at unit length, then laid flat in the plane of play. It is not made a unit again: a
/// shot takes only its course from it. Zero when the two points meet.
inline Engine::Vec3 FlatDirection(const Engine::Vec3& from, const Engine::Vec3& to)
{
    return OnPlane(Engine::Normalized(to - from));
}

} // namespace Utils
