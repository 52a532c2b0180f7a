/*
 * Draws one textured quad over the default framebuffer with plain GLES 3 calls. The constructor
 * builds the program, the texture and the vertex layout once; Draw only binds them and waits for
 * the result. Construction, drawing and destruction all need a current context that holds these
 * objects.
 */
#include "Tools/Bench/TexturedPass.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Bench {
namespace {

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main()
{
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main()
{
    pixel = texture(picture, uv);
})";

GLuint Compile(GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("The textured pass's shader was refused");
    return shader;
}

} // namespace

TexturedPass::TexturedPass(Engine::PixelSize size) : _size(size)
{
    _program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    // A pattern, so that nothing can be skipped for sameness.
    std::vector<std::uint32_t> pixels(std::size_t(size.x) * std::size_t(size.y));
    // Multiplying scatters neighbouring indices: pixel 0 is 0xff000000 and pixel 1 is 0xff9e3779.
    // The top byte is forced to 0xff whatever the product puts there.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000u | std::uint32_t(i * 2654435761u >> 8);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and would not show the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // Two triangles in clip space. The vertex shader maps -1 to 0 and 1 to 1, so the picture
    // covers the screen exactly once.
    constexpr std::array<float, 12> Corners{-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The layout remembers the buffer bound at this moment, which is why Draw binds the layout
    // alone.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

TexturedPass::~TexturedPass()
{
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_buffer);
    glDeleteTextures(1, &_texture);
    glDeleteProgram(_program);
}

void TexturedPass::Draw() const
{
    // Sets each state it relies on, since other drawing in the same context may have left its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(_program);
    // The sampler `picture` is never assigned, so it keeps its default of unit 0, and the texture
    // must be bound there.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_layout);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glFinish();
}

} // namespace Bench
