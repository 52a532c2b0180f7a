#pragma once

#include "Engine/Graphics/DrawCounts.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Gl/Objects.h"

namespace Engine::Gl {

/// Draws models in three tones with a rim of light, and their outlines as swollen copies seen from inside.
class ToonPass {
public:
    ToonPass();

    /// The list's meshes at those indices, in that order.
    void Draw(const DrawList& list, std::span<const std::size_t> meshes, DrawCounts& counts);

private:
    struct Buffers {
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    void Bind(const Model& model);

    Program _program;
    std::map<const Model*, Buffers> _buffers;
};

} // namespace Engine::Gl
