/*
 * Merges the shapes of a model into one vertex list and one index list. Build runs over the shapes
 * twice, outlined ones first, and passes each to Add, which ends in AddRigid or AddRibbon. A
 * bone's number is the order in which a shape first names it, and a paint's number is its place in
 * the sorted map, so GetPalette has to walk the same map. Build then boxes the vertices of each
 * bone, and FindReach carries those boxes into the world.
 */
#include "Engine/Graphics/Model.h"

#include "Engine/Graphics/Material.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Engine {
namespace {

using Triangle = std::array<int, 3>;

/// Square to the triangle, and as long as twice its area.
Vec3 GetArea(const Surface& surface, const Triangle& triangle)
{
    const Vec3& first = surface.positions[triangle[0]];
    return glm::cross(surface.positions[triangle[1]] - first, surface.positions[triangle[2]] - first);
}

/// Joins corners that lie on each other, and drops the triangles that this leaves without area.
void Weld(Surface& surface)
{
    for (Triangle& triangle : surface.triangles) {
        for (int& corner : triangle) {
            const auto isSame = [&](const Vec3& other) {
                return glm::distance(other, surface.positions[corner]) < NegligibleLength;
            };
            // If positions 0 and 4 coincide, the triangle (4, 5, 6) becomes (0, 5, 6). Position 4
            // stays in the list, though no triangle uses it any longer.
            corner = int(std::ranges::find_if(surface.positions, isSame) - surface.positions.begin());
        }
    }
    std::erase_if(surface.triangles, [](const Triangle& corners) {
        return corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0];
    });
}

/// Content may list an outline either way round, and a mirror turns it over.
void FaceOutward(Surface& surface)
{
    // Each term below is six times the signed volume of the pyramid from the middle to one face.
    // The sum is negative when the faces look inward.
    Vec3 middle{0};
    for (const Vec3& position : surface.positions)
        middle += position / float(surface.positions.size());
    float volume = 0;
    for (const Triangle& triangle : surface.triangles)
        volume += glm::dot(surface.positions[triangle[0]] - middle, GetArea(surface, triangle));
    if (volume < 0) {
        // Swapping two corners reverses the winding, which turns the result of GetArea round.
        for (Triangle& triangle : surface.triangles)
            std::swap(triangle[0], triangle[1]);
    }
}

Vec3 GetNormal(const Surface& surface, const Triangle& triangle)
{
    // The faces of an eye are smaller than a negligible length.
    constexpr float Magnification = 1e4f;
    // The cross product shrinks with the square of the size: edges of 0.01 at a right angle give a
    // length of 0.0001, which this raises to 1.
    return Normalized(GetArea(surface, triangle) * Magnification);
}

/// Each face counts by its angle at the corner, so that the way a quad was split does not show.
std::vector<Vec3> FindSmoothNormals(const Surface& surface)
{
    std::vector<Vec3> normals(surface.positions.size(), Vec3{0});
    for (const Triangle& triangle : surface.triangles) {
        for (int k = 0; k < 3; ++k) {
            const Vec3& corner = surface.positions[triangle[k]];
            // A square face gives its corner 90 degrees in all, whether one triangle holds that
            // corner or two with 45 degrees each.
            const float angle = AngleBetween(surface.positions[triangle[(k + 1) % 3]] - corner,
                                             surface.positions[triangle[(k + 2) % 3]] - corner);
            normals[triangle[k]] += GetNormal(surface, triangle) * angle;
        }
    }
    std::ranges::transform(normals, normals.begin(), Normalized<Vec3>);
    return normals;
}

} // namespace

void Model::Describe(Schema<Model>& schema)
{
    schema.Field("paints", &Model::paints).Required();
    schema.Field("shapes", &Model::shapes).Required();
    schema.AfterLoad(&Model::Build);
}

std::optional<Rect> Model::FindReach(std::span<const Mat4> bones, float outlineWidth, float tilt) const
{
    std::optional<Rect> reach;
    for (std::size_t bone = 0; bone < bones.size() && bone < _boneBounds.size(); ++bone) {
        const Bounds& box = _boneBounds[bone];
        // A bone that is missing folds its vertices into a point that draws nothing.
        if (box.min.x > box.max.x || bones[bone][3][3] == 0)
            continue;
        // The box grows in the bone's own space, so a bone that scales its vertices scales this
        // margin too.
        const Vec3 low = box.min - outlineWidth;
        const Vec3 high = box.max + outlineWidth;
        // The corners share their products with the bone's axes: each is summed as a matrix times a point would be,
        // (x + y) + (z + the bone's place), so that the reach comes out the same to the bit.
        const Mat4& matrix = bones[bone];
        const std::array<Vec3, 2> xs{Vec3{matrix[0]} * low.x, Vec3{matrix[0]} * high.x};
        const std::array<Vec3, 2> ys{Vec3{matrix[1]} * low.y, Vec3{matrix[1]} * high.y};
        const std::array<Vec3, 2> zs{Vec3{matrix[2]} * low.z + Vec3{matrix[3]},
                                     Vec3{matrix[2]} * high.z + Vec3{matrix[3]}};
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the low or high end on x, y and z: corner 5,
            // binary 101, takes high x, low y and high z.
            const Vec3 world = (xs[corner & 1] + ys[(corner >> 1) & 1]) + zs[(corner >> 2) & 1];
            // Depth shows as height: with a tilt of 0.5, a point at z 2 is shown 1 higher.
            const Vec2 shown{world.x, world.y + world.z * tilt};
            // The first corner starts the rectangle, so the reach stays empty if each bone was
            // skipped.
            reach = reach ? Rect{glm::min(reach->min, shown), glm::max(reach->max, shown)} : Rect{shown, shown};
        }
    }
    return reach;
}

Model::Palette Model::GetPalette(const Material* material) const
{
    Palette palette;
    // Entry i belongs to the paint that Add numbered i. Build has refused models with more paints
    // than the palette holds.
    for (std::size_t i = 0; const auto& [name, color] : paints)
        palette[i++] = material && material->colors.contains(name) ? material->colors.at(name) : color;
    return palette;
}

void Model::CheckColors(const Material& material) const
{
    for (const auto& [name, color] : material.colors) {
        if (paints.contains(name))
            continue;
        // The names are gathered just for the message, once a colour has failed to match.
        std::vector<std::string> names;
        for (const auto& [paint, unused] : paints)
            names.push_back(paint);
        FailContent(Choice(fmt::format("a colour that the model paints, not \"{}\"", name), names));
    }
}

void Model::Build()
{
    for (const bool outlined : {true, false}) {
        // Set at the start of both passes, so the second value stays: the number of indices that
        // the outlined shapes added. It is 0 if there were none.
        _outlinedIndices = _indices.size();
        for (const Shape& shape : shapes) {
            if (shape.outlined != outlined)
                continue;
            Add(shape, false);
            if (shape.mirror)
                Add(shape, true);
        }
    }
    ExpectContent(paints.size() <= MostPaints, fmt::format("{} paints at most", MostPaints));
    ExpectContent(_bones.size() <= MostBones, fmt::format("{} bones at most", MostBones));
    // Indices are cut to 16 bits while shapes are added, so a model that has outgrown them is
    // refused here, once the total is known.
    ExpectContent(_vertices.size() <= std::numeric_limits<std::uint16_t>::max(), "a smaller model");

    constexpr float Far = std::numeric_limits<float>::max();
    // Starting inside out lets the first vertex set both corners of the box. A bone without
    // vertices keeps this state, which FindReach tests for.
    _boneBounds.assign(_bones.size(), {Vec3{Far}, Vec3{-Far}});
    for (const Vertex& vertex : _vertices) {
        Bounds& bounds = _boneBounds[std::size_t(vertex.bone)];
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
}

void Model::Add(const Shape& shape, bool mirrored)
{
    const auto paint = paints.find(shape.paint);
    ExpectContent(paint != paints.end(), fmt::format("a paint called \"{}\"", shape.paint));
    const auto paintIndex = float(std::distance(paints.begin(), paint));

    std::vector<float> bones;
    // A shape without bones hangs on the empty name. Each name is a copy, so the mirrored pass can
    // turn "Arm_L" into "Arm_R" without changing the shape; a name without that ending serves both
    // sides.
    for (std::string name : shape.bones.empty() ? std::vector<std::string>{""} : shape.bones) {
        if (mirrored && name.ends_with("_L"))
            name.back() = 'R';
        bones.push_back(IndexBone(name));
    }

    Surface surface = shape.Build();
    // Ribbons leave before the flip below: a mirrored one keeps its positions and differs in its
    // bones alone.
    if (shape.kind == ShapeKind::Ribbon) {
        AddRibbon(surface, bones, paintIndex);
        return;
    }
    for (Vec3& position : surface.positions)
        position.x *= mirrored ? -1 : 1;
    // Smooth normals are summed for each position, so corners that merely coincide would get
    // different ones, and the outline would swell apart there. FaceOutward has to follow the flip
    // above, which reverses the winding, and precede AddRigid, which takes its normals from that
    // winding.
    Weld(surface);
    FaceOutward(surface);
    AddRigid(surface, bones.front(), paintIndex, shape.shaded);
}

// Its rings lie in different spaces, so its normals cannot be worked out from its faces.
void Model::AddRibbon(const Surface& surface, const std::vector<float>& bones, float paint)
{
    const std::size_t first = _vertices.size();
    for (std::size_t i = 0; const Vec3& position : surface.positions) {
        // The normal leans towards the side on which the vertex lies, while the swell beside it
        // stays straight out from the ring's origin.
        const Vec3 outward = Normalized(Normalized(position) + glm::sign(position) * Right);
        // Positions come ring after ring, and ring n goes on bone n of the shape: with 4 sides,
        // vertices 8 to 11 would take bones[2]. The shape must therefore name a bone for each
        // ring.
        _vertices.push_back({position, outward, Normalized(position), bones[i++ / Shape::RibbonSides], paint});
    }
    for (const Triangle& triangle : surface.triangles) {
        // The surface counts its corners from 0, so they are moved past the vertices that earlier
        // shapes added.
        for (const int corner : triangle)
            _indices.push_back(std::uint16_t(first + corner));
    }
}

void Model::AddRigid(const Surface& surface, float bone, float paint, bool shaded)
{
    const std::vector<Vec3> normals = FindSmoothNormals(surface);
    // Maps a corner of the surface to its vertex in the model. Smooth triangles share vertices
    // through it; clearing it for each faceted triangle gives that triangle three of its own. A
    // welded cube takes 8 vertices smooth and 36 faceted.
    std::map<int, std::uint16_t> added;
    for (const Triangle& triangle : surface.triangles) {
        if (surface.isFaceted)
            added.clear();
        for (const int corner : triangle) {
            // The number offered is that of the next vertex, so this must come before the push
            // below. For a known corner the earlier number stands.
            const auto [entry, isNew] = added.try_emplace(corner, std::uint16_t(_vertices.size()));
            const Vec3 normal = surface.isFaceted ? GetNormal(surface, triangle) : normals[corner];
            // The swell is the smooth normal even on a faceted surface, so that the copies of a
            // corner move together and the outline does not tear at the edges.
            if (isNew)
                _vertices.push_back(
                    {surface.positions[corner], shaded ? normal : Vec3{0}, normals[corner], bone, paint});
            _indices.push_back(entry->second);
        }
    }
}

// Adds an unknown name at the end, so numbers given out earlier stay valid. It is a float because
// the vertex stores it as one.
float Model::IndexBone(const std::string& name)
{
    if (std::ranges::count(_bones, name) == 0)
        _bones.push_back(name);
    return float(std::ranges::find(_bones, name) - _bones.begin());
}

} // namespace Engine
