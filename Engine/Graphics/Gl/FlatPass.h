#pragma once

#include "Engine/Graphics/DrawCounts.h"
#include "Engine/Graphics/Gl/TextureCache.h"

namespace Engine::Gl {

/// Paints flat quads, with one call for each run of the same paint.
class FlatPass {
public:
    FlatPass();

    /// Without `blends` each quad covers what is behind it, as an opaque one would.
    void Draw(std::span<const DrawList::Flat> flats, const Rect& view, TextureCache& textures, DrawCounts& counts,
              bool blends = true);

private:
    Program _program;
    VertexArray _layout;
    Buffer _buffer;
    std::vector<DrawList::Vertex> _vertices;
};

} // namespace Engine::Gl
