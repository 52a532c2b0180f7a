#pragma once

#include <cstddef>

namespace Engine {

/// What a frame asked of GL: how many draw calls, and how many triangles they drew, outlines included.
struct DrawCounts {
    int drawCalls = 0;
    std::size_t triangles = 0;

    void Add(std::size_t vertices)
    {
        ++drawCalls;
        triangles += vertices / 3;
    }
};

} // namespace Engine
