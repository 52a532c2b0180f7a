#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Loading/Asset.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

enum class ShapeKind {
    Ball,    ///< `size`.
    Box,     ///< `size`, with corners rounded by `radius`.
    Capsule, ///< From `at` to `to`, with a `radius` at each end.
    Lathe,   ///< `points` as [radius, height], turned about y.
    Slab,    ///< `points` as a convex outline in x and y, `depth` thick.
    Blade,   ///< `points` as an outline round the origin, where it is `depth` thick. Its edge is sharp.
    Ribbon   ///< A flat tube through `bones`, which run along -z, with `points` as its [width, height] at each.
};

/// Triangles over shared corners.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<std::array<int, 3>> triangles;
    bool isFaceted = false;
};

/// One piece of a model, in the space of its bone.
struct Shape {
    /// A ribbon's surface has this many corners on each bone, in order.
    static constexpr int RibbonSides = 6;

    static void Describe(Schema<Shape>& schema);

    Surface Build() const;

    ShapeKind kind = ShapeKind::Ball;
    std::string paint;
    std::vector<std::string> bones; ///< None for the renderer's own object.
    Vec3 at{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    Vec3 size{1};
    Vec3 to{0};
    Vec2 radius{0};
    std::vector<Vec2> points;
    float depth = 0;
    int sides = 10;
    bool mirror = false; ///< Also on the other side: x turned over, and a bone "…_L" changed for "…_R".
    bool outlined = true;
    bool shaded = true;

private:
    void Check() const;
};

} // namespace Engine
