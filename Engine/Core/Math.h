#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space: x runs right, y up and z into the screen. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A vector no longer than this has no direction.
inline constexpr float NegligibleLength = 0.00001f;

/// The vector at unit length, or zero when it has no direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > NegligibleLength ? vector / length : Vector{0};
}

template <class Vector>
float LengthSquared(const Vector& vector)
{
    return glm::dot(vector, vector);
}

/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);
Quat AroundAxis(const Vec3& axis, float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The shortest turn from one direction to another; none when either is zero.
Quat TurnBetween(const Vec3& from, const Vec3& to);
/// The share of a gap that smoothing closes in `deltaTime`, whatever the frame rate. It trails by about `lag` seconds.
float SmoothingShare(float lag, float deltaTime);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(const Vec2& center, const Vec2& size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 GetSize() const { return max - min; }
    Vec2 GetCenter() const { return (min + max) / 2.0f; }
    /// The point at a share of the width and of the height.
    Vec2 PointAt(const Vec2& share) const { return min + GetSize() * share; }
    bool Contains(const Vec2& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Rect& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    bool Overlaps(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// Where something is, how it is turned and how large it is.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    Vec3 ToWorld(const Vec3& local) const { return position + rotation * (scale * local); }
    Vec3 ToLocal(const Vec3& world) const { return glm::conjugate(rotation) * (world - position) / scale; }
    Pose ToWorld(const Pose& local) const;
    Mat4 ToMatrix() const;
};

} // namespace Engine
