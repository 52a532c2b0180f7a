/*
 * Builds the triangles of simple solids in one way: rings of corners, each stitched to the ring
 * before. A kind only says where its corners lie, either straight to `Loft` or as a profile that
 * `Turn` spins about y. No end caps are added, so a closed solid needs a first and a last ring
 * that shrink to a point. `Build` makes the solid in its own place and then moves it by the
 * shape's pose, while `Check` holds the fields to what the builders index.
 */
#include "Engine/Graphics/Shape.h"

#include "Engine/Loading/Schema.h"

#include <algorithm>

namespace Engine {
namespace {

/// The point of a unit circle.
Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Stitches rings of `sides` corners together. `corner(ring, side)` says where each is.
template <class Corner>
Surface Loft(int rings, int sides, const Corner& corner)
{
    Surface surface;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            surface.positions.push_back(corner(ring, side));
            if (ring == 0)
                continue;
            // With 6 sides, ring 1 and side 5, `here` is 11 and `next` wraps to 6, which gives {5,
            // 11, 6} and {5, 6, 0}. The corners must be pushed ring by ring for this to hold.
            const int here = ring * sides + side;
            const int next = ring * sides + (side + 1) % sides;
            surface.triangles.push_back({here - sides, here, next});
            surface.triangles.push_back({here - sides, next, next - sides});
        }
    }
    return surface;
}

Surface Turn(const std::vector<Vec2>& profile, int sides)
{
    return Loft(int(profile.size()), sides, [&](int ring, int side) {
        // Half a step round puts a flat side, not a corner, across the x axis: 10 sides start at
        // 18 degrees.
        const Vec2 round = OnCircle(360.0f * (float(side) + 0.5f) / float(sides)) * profile[ring].x;
        return Vec3{round.x, profile[ring].y, round.y};
    });
}

void AddArc(std::vector<Vec2>& profile, float height, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step)
        profile.push_back(Vec2{0, height} + OnCircle(glm::mix(from, to, float(step) / float(steps))) * radius);
}

void Move(Surface& surface, const Pose& pose)
{
    for (Vec3& position : surface.positions)
        position = pose.ToWorld(position);
}

Surface BuildBall(const Shape& shape)
{
    std::vector<Vec2> profile;
    // The poles have no radius, which closes the ball. Ten sides give 6 steps and so 7 rings;
    // three sides would give 1 step, and are raised to 3.
    AddArc(profile, 0, 0.5f, -90, 90, std::max(3, shape.sides * 3 / 5));
    Surface surface = Turn(profile, shape.sides);
    Move(surface, {.scale = shape.size});
    return surface;
}

/// A ball cut into eighths, with each eighth pushed out to its corner.
Surface BuildBox(const Shape& shape)
{
    // The doubled latitudes make the flat faces: the two at 0 are the lower and upper rim of the
    // side walls, and the two at each end are the middle of a face and its rim.
    constexpr std::array Latitudes{-90.0f, -90.0f, -45.0f, 0.0f, 0.0f, 45.0f, 90.0f, 90.0f};
    constexpr int PerQuarter = 3;
    const float radius = shape.radius.x;
    // Size 1 and radius 0.1 leave a core of 0.4, so the faces lie at 0.5. A radius above half the
    // size leaves no core, and the box grows to the radius.
    const Vec3 core = glm::max(shape.size / 2.0f - radius, 0.0f);
    return Loft(int(Latitudes.size()), 4 * PerQuarter, [&](int ring, int side) {
        const int quadrant = side / PerQuarter;
        const float quarter = 90.0f * float(quadrant);
        const Vec2 toCorner = glm::sign(OnCircle(quarter + 45));
        const Vec2 rise = OnCircle(Latitudes[ring]);
        const Vec2 round = OnCircle(quarter + 45.0f * float(side % PerQuarter)) * rise.x;
        const Vec3 corner =
            core * Vec3{toCorner.x, ring < 4 ? -1 : 1, toCorner.y} + Vec3{round.x, rise.y, round.y} * radius;
        return ring == 0 || ring == 7 ? Vec3{0, corner.y, 0} : corner;
    });
}

Surface BuildCapsule(const Shape& shape)
{
    const Vec3 axis = shape.to - shape.at;
    std::vector<Vec2> profile;
    // Both arcs have a ring at 0 degrees, and the wall between those two is the capsule's side. It
    // stands with its `at` end on the origin, since `Build` adds `at` later.
    AddArc(profile, 0, shape.radius[0], -90, 0, 2);
    AddArc(profile, glm::length(axis), shape.radius[1], 0, 90, 2);
    Surface surface = Turn(profile, shape.sides);
    Move(surface, {.rotation = TurnBetween(Up, axis)});
    return surface;
}

/// Rings of the outline, each at a [scale, depth] about `middle`.
Surface StackOutline(const Shape& shape, const Vec2& middle, const std::vector<Vec2>& rings)
{
    Surface surface = Loft(int(rings.size()), int(shape.points.size()), [&](int ring, int side) {
        return Vec3{glm::mix(middle, shape.points[side], rings[ring][0]), rings[ring][1] * shape.depth / 2};
    });
    surface.isFaceted = true;
    return surface;
}

Surface BuildRibbon(const Shape& shape)
{
    return Loft(int(shape.points.size()), Shape::RibbonSides, [&](int ring, int side) {
        // Every ring lies at z 0, since each is in the space of its own bone. The points hold full
        // widths and heights, hence the half.
        return Vec3{OnCircle(360.0f * (float(side) + 0.5f) / Shape::RibbonSides) * shape.points[ring] / 2.0f, 0};
    });
}

Surface BuildInPlace(const Shape& shape)
{
    switch (shape.kind) {
    case ShapeKind::Ball: return BuildBall(shape);
    case ShapeKind::Box: return BuildBox(shape);
    case ShapeKind::Capsule: return BuildCapsule(shape);
    case ShapeKind::Lathe: return Turn(shape.points, shape.sides);
    case ShapeKind::Slab: {
        // The mean of three corners lies inside a convex outline, so a fan from it covers the
        // face. `Check` asks for the three.
        const Vec2 inside = (shape.points[0] + shape.points[1] + shape.points[2]) / 3.0f;
        return StackOutline(shape, inside, {{0, -1}, {1, -1}, {1, 1}, {0, 1}});
    }
    case ShapeKind::Blade: return StackOutline(shape, {0, 0}, {{0, -1}, {1, 0}, {0, 1}});
    case ShapeKind::Ribbon: return BuildRibbon(shape);
    }
    return {};
}

} // namespace

void Shape::Describe(Schema<Shape>& schema)
{
    schema.Field("kind", &Shape::kind).Required();
    schema.Field("paint", &Shape::paint).Required();
    schema.Field("bones", &Shape::bones);
    schema.Field("at", &Shape::at);
    schema.Field("rotation", &Shape::rotation);
    schema.Field("scale", &Shape::scale);
    schema.Field("size", &Shape::size);
    schema.Field("to", &Shape::to);
    schema.Field("radius", &Shape::radius);
    schema.Field("points", &Shape::points);
    schema.Field("depth", &Shape::depth).AtLeast(0);
    schema.Field("sides", &Shape::sides).AtLeast(3).AtMost(32);
    schema.Field("mirror", &Shape::mirror);
    schema.Field("outlined", &Shape::outlined);
    schema.Field("shaded", &Shape::shaded);
    schema.AfterLoad(&Shape::Check);
}

Surface Shape::Build() const
{
    Surface surface = BuildInPlace(*this);
    Move(surface, {at, rotation, scale});
    return surface;
}

void Shape::Check() const
{
    if (kind == ShapeKind::Ribbon)
        ExpectContent(bones.size() >= 2 && points.size() == bones.size(), "two bones or more, and a point for each");
    else
        ExpectContent(bones.size() <= 1, "one bone at most");
    if (kind == ShapeKind::Lathe || kind == ShapeKind::Slab || kind == ShapeKind::Blade)
        ExpectContent(points.size() >= 3, "three points or more");
}

} // namespace Engine
