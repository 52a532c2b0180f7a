#pragma once

#include "Engine/Core/Math.h"

#include <span>

namespace Engine {

class Collider;

struct ContactPoint {
    Vec3 position{0}; ///< On the other collider's surface.
    Vec3 normal{0};   ///< Out of that surface.
};

/// Two solid colliders touch, as one of them sees it.
struct Collision {
    Collider& other;
    std::span<const ContactPoint> points; ///< At least one. They last as long as the notice.
};

} // namespace Engine
