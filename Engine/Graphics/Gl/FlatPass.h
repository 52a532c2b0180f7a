#pragma once

#include "Engine/Graphics/Gl/TextureCache.h"

namespace Engine::Gl {

/// Paints flat quads, with one call for each run of the same paint.
class FlatPass {
public:
    FlatPass();

    void Draw(std::span<const DrawList::Flat> flats, const Rect& view, TextureCache& textures);

private:
    Program _program;
    VertexArray _layout;
    Buffer _buffer;
    std::vector<DrawList::Vertex> _vertices;
};

} // namespace Engine::Gl
