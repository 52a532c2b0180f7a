#pragma once

#include "Engine/Core/Math.h"

#include <GLES3/gl3.h>

namespace Bench {

/// The plainest frame there is: one quad over the whole screen, with a picture as large as the screen on it. What
/// the game's drawing is measured against, in the same context.
class TexturedPass {
public:
    explicit TexturedPass(Engine::PixelSize size);
    ~TexturedPass();
    TexturedPass(const TexturedPass&) = delete;
    TexturedPass& operator=(const TexturedPass&) = delete;

    /// Draws it, and waits until it is really drawn.
    void Draw() const;

private:
    Engine::PixelSize _size;
    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _buffer = 0;
    GLuint _layout = 0;
};

} // namespace Bench
