#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Shape.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace Engine {

class Material;

/// Shapes on named bones, in named paints, merged into one mesh.
class Model final : public Asset {
public:
    static constexpr std::size_t MostBones = 24;
    static constexpr std::size_t MostPaints = 12;

    struct Vertex {
        Vec3 position;
        Vec3 normal; ///< Zero where the surface is not shaded.
        Vec3 swell;  ///< The way it moves to make the outline.
        float bone;
        float paint;
    };

    using Palette = std::array<Color, MostPaints>;

    static void Describe(Schema<Model>& schema);

    /// An empty name stands for the renderer's own object.
    const std::vector<std::string>& GetBones() const { return _bones; }
    /// Its paints, as `material` changes them if there is one.
    Palette GetPalette(const Material* material) const;
    /// For a `Schema::AfterLoad` step: every colour that `material` names is one of the model's paints.
    void CheckColors(const Material& material) const;

    const std::vector<Vertex>& GetVertices() const { return _vertices; }
    /// Three for each triangle. Those of the outlined shapes come first.
    const std::vector<std::uint16_t>& GetIndices() const { return _indices; }
    std::size_t CountOutlinedIndices() const { return _outlinedIndices; }
    /// Of the vertices on each bone, in the bone's space, before the outline swells them; a bone without any has a
    /// box whose least corner lies past its greatest.
    const std::vector<Bounds>& GetBoneBounds() const { return _boneBounds; }
    /// What its vertices can reach in the world, outline and all, when `bones` carry them, as a camera with that tilt
    /// shows the world: the boxes of its bones. A bone whose matrix is zero is missing. None when nothing would show.
    std::optional<Rect> FindReach(std::span<const Mat4> bones, float outlineWidth, float tilt) const;

private:
    void Build();
    void Add(const Shape& shape, bool mirrored);
    void AddRibbon(const Surface& surface, const std::vector<float>& bones, float paint);
    void AddRigid(const Surface& surface, float bone, float paint, bool shaded);
    float IndexBone(const std::string& name);

    std::map<std::string, Color> paints;
    std::vector<Shape> shapes;

    std::vector<std::string> _bones;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::size_t _outlinedIndices = 0;
    std::vector<Bounds> _boneBounds;
};

} // namespace Engine
