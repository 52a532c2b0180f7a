#pragma once

#include "Engine/Graphics/DrawList.h"

#include <span>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels, from `min` up to but not including `max`.
struct PixelRect {
    PixelSize min{0};
    PixelSize max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Overlaps(const PixelRect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Where on the screen a draw list's models lie, as rectangles apart from each other, each with the models inside it.
/// Only these need several samples a pixel for their smooth edges: a frame's characters cover a small share of it.
/// Filling it needs no GL, and keeps its memory from frame to frame.
class ModelPatches {
public:
    struct Patch {
        PixelRect pixels;
        std::size_t first = 0; ///< Of `GetMeshes`.
        std::size_t count = 0;
    };

    /// Every pixel that a model's triangles or its outline may touch lies in its patch.
    void Find(const DrawList& list, PixelSize screen);
    std::span<const Patch> GetPatches() const { return _patches; }
    /// Indices of the draw list's meshes, patch by patch, each patch's in the list's order.
    std::span<const std::size_t> GetMeshes(const Patch& patch) const
    {
        return std::span(_meshes).subspan(patch.first, patch.count);
    }

private:
    std::vector<Patch> _patches;
    std::vector<PixelRect> _reach;     ///< Of each mesh.
    std::vector<std::size_t> _patchOf; ///< Of each mesh.
    std::vector<std::size_t> _meshes;
};

} // namespace Engine
