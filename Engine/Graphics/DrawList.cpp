/*
 * Collects flat quads and meshes for one view, between a Begin that empties the list and a Finish
 * that sorts the flats.
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>

namespace Engine {

void DrawList::Begin(const Rect& view, float pixelsPerUnit, float tilt)
{
    _view = view;
    _pixelsPerUnit = pixelsPerUnit;
    _tilt = tilt;
    _flats.clear();
    _wanted.clear();
    _wantsAnotherBackdrop = false;
    _meshes.clear();
    _bones.clear();
}

void DrawList::AddQuad(int order, const Paint& paint, const Quad& quad)
{
    Rect reach{quad[0].position, quad[0].position};
    bool shows = false;
    for (const Vertex& corner : quad) {
        // Grows a box round the corners, so a turned quad may be kept though only its box touches
        // the view.
        reach = {glm::min(reach.min, corner.position), glm::max(reach.max, corner.position)};
        // All four channels count, since a full glow has zero alpha and still adds light.
        shows = shows || corner.color != Vec4{0};
    }
    if (shows && reach.Overlaps(_view))
        _flats.push_back({order, _flats.size(), paint, quad});
}

void DrawList::AddRect(int order, const Paint& paint, const Pose& pose, const Rect& rect, const Vec4& color,
                       const Rect& uv)
{
    const auto corner = [&](float x, float y) {
        return Vertex{Vec2{pose.ToWorld(Vec3{rect.PointAt({x, y}), 0})}, uv.PointAt({x, y}), color};
    };
    AddQuad(order, paint, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

// Fill the returned span before the next call, which may move the bones in memory; the mesh keeps
// an index for that reason.
std::span<Mat4> DrawList::AddMesh(const Model& model, const Model::Palette& palette, const Color& outlineColor,
                                  float outlineWidth)
{
    _meshes.push_back({&model, palette, _bones.size(), outlineColor, outlineWidth});
    _bones.resize(_bones.size() + model.GetBones().size());
    return std::span(_bones).last(model.GetBones().size());
}

void DrawList::Finish()
{
    // This sort is not stable, so the sequence number is what keeps equal orders as they were
    // added.
    std::ranges::sort(_flats, {}, [](const Flat& flat) { return std::pair{flat.order, flat.sequence}; });
}

std::span<const Mat4> DrawList::GetBones(const Mesh& mesh) const
{
    return std::span(_bones).subspan(mesh.firstBone, mesh.model->GetBones().size());
}

} // namespace Engine
