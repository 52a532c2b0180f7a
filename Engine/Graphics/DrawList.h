#pragma once

#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Picture.h"

#include <span>

namespace Engine {

/// What a flat triangle is filled with.
struct Paint {
    const TextureSource* source = nullptr; ///< None for a plain colour.
    float density = 1;
    glm::bvec2 repeats{false};

    bool operator==(const Paint&) const = default;
};

/// A colour as flat triangles take it. With a `glow` of 1 it adds light instead of covering what is behind it.
inline Vec4 Premultiply(const Color& color, float glow = 0)
{
    return {Vec3{color.ToVector()} * color.a, color.a * (1 - glow)};
}

/// All that one camera or canvas draws in a frame. Filling it needs no GL.
///
/// Flat things are painted by rising `order`, and in the order given where that is equal.
/// Models hide each other by depth, and all of them come between order -1 and order 0.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };

    /// Corners in turn round it.
    using Quad = std::array<Vertex, 4>;

    struct Flat {
        int order;
        std::size_t sequence;
        Paint paint;
        Quad quad;
    };

    struct Mesh {
        const Model* model;
        Model::Palette palette;
        std::size_t firstBone;
        Color outlineColor;
        float outlineWidth; ///< World units; 0 for none.
    };

    /// Empties it, and keeps its memory. `tilt` is how far a model's point rises for each unit of depth.
    void Begin(const Rect& view, float pixelsPerUnit, float tilt = 0);

    const Rect& GetView() const { return _view; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    float GetTilt() const { return _tilt; }
    /// A picture of the world, as sharp as this view needs it.
    Paint PaintWith(const Picture* picture) const { return {picture, _pixelsPerUnit / Picture::UnitsPerWorldUnit}; }

    /// What is out of view or quite clear is left out.
    void AddQuad(int order, const Paint& paint, const Quad& quad);
    /// `rect` is in the space of `pose`.
    void AddRect(int order, const Paint& paint, const Pose& pose, const Rect& rect, const Vec4& color,
                 const Rect& uv = {{0, 0}, {1, 1}});
    /// Gives the place for the matrices of the model's bones.
    std::span<Mat4> AddMesh(const Model& model, const Model::Palette& palette, const Color& outlineColor,
                            float outlineWidth);

    /// A picture that is not drawn now but soon will be, as that of a screen about to open: it is made ready, on
    /// another thread where it can be, so that its first frame does not wait for it.
    void Want(const Paint& paint) { _wanted.push_back(paint); }
    /// As `Want`, for a picture of a backdrop that is not shown now: the one shown is about to go.
    void WantBackdrop(const Paint& paint)
    {
        _wanted.push_back(paint);
        _wantsAnotherBackdrop = true;
    }
    const std::vector<Paint>& GetWanted() const { return _wanted; }
    bool WantsAnotherBackdrop() const { return _wantsAnotherBackdrop; }

    /// Puts the flats in painting order.
    void Finish();
    const std::vector<Flat>& GetFlats() const { return _flats; }
    const std::vector<Mesh>& GetMeshes() const { return _meshes; }
    std::span<const Mat4> GetBones(const Mesh& mesh) const;

private:
    Rect _view;
    float _pixelsPerUnit = 1;
    float _tilt = 0;
    std::vector<Flat> _flats;
    std::vector<Paint> _wanted;
    bool _wantsAnotherBackdrop = false;
    std::vector<Mesh> _meshes;
    std::vector<Mat4> _bones;
};

} // namespace Engine
