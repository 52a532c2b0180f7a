/*
 * Wraps the OpenGL calls that build shader programs, lay out vertices and choose where drawing
 * goes: a multisampled target, a texture or the window. The targets work through GL's own state,
 * so each call leaves its framebuffer and viewport bound for whatever is drawn next. A
 * multisampled patch goes from `BeginPatch` through the drawing to `Resolve`, with the scissor
 * test on all the while.
 */
#include "Engine/Graphics/Gl/Objects.h"

#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <array>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr int Samples = 4; ///< The least that OpenGL ES 3.0 promises.

void AttachShader(GLuint program, GLenum stage, const char* source)
{
    // GL joins the two strings into one source. `#version` has to come first in it, so the sources
    // passed in must not bring their own.
    const std::array sources{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while the program it is attached to does. A source that
    // fails to compile shows up when `Program` links.
    glDeleteShader(shader);
}

// Expects the framebuffer that gets the attachment to be bound already.
void AttachSamples(GLuint renderbuffer, GLenum format, GLenum attachment, PixelSize size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource)
{
    AttachShader(_name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(_name, GLsizei(reason.size()), nullptr, reason.data());
        // A constructor that throws gets no destructor call, so the name is given back here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("OpenGL refused a shader: {}", reason.data()));
    }
}

// Attributes are numbered from 0 in the order of the counts, and the shader's locations must
// match. With {2, 4} the stride is 24 bytes, attribute 0 starts at byte 0 and attribute 1 at byte
// 8.
void DescribeVertex(std::initializer_list<int> floatCounts)
{
    const auto stride = GLsizei(std::accumulate(floatCounts.begin(), floatCounts.end(), 0) * sizeof(float));
    std::size_t offset = 0;
    for (GLuint index = 0; const int count : floatCounts) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
        glVertexAttribPointer(index++, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += count * sizeof(float);
    }
}

// A view from (0, 0) to (200, 100) gives a scale of (0.01, 0.02) and an offset of (-1, -1), so
// (200, 100) lands at (1, 1). The view must have some width and height, as both are divided by.
Vec4 MapToClipSpace(const Rect& view)
{
    const Vec2 scale = 2.0f / view.GetSize();
    return {scale, -view.GetCenter() * scale};
}

MultisampleTarget::MultisampleTarget(PixelSize size) : _size(size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    AttachSamples(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    AttachSamples(_depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {}x{}", size.x, size.y));
}

void MultisampleTarget::BeginPatch(const PixelRect& patch, const PixelRect& shown, PixelSize whole) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    // With the patch at (10, 20) and `shown` at (300, 200) the viewport starts at (-290, -180),
    // which brings pixel (300, 200) of the whole to (10, 20).
    const PixelSize corner = patch.min - shown.min;
    glViewport(corner.x, corner.y, whole.x, whole.y);
    // The viewport does not bound a clear, the scissor does: without it the clear would wipe the
    // other patches too.
    glEnable(GL_SCISSOR_TEST);
    const PixelSize size = patch.max - patch.min;
    glScissor(patch.min.x, patch.min.y, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void MultisampleTarget::Resolve(const PixelRect& patch, GLuint texture) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A blit keeps within the scissor too.
    const PixelSize size = patch.max - patch.min;
    glScissor(patch.min.x, patch.min.y, size.x, size.y);
    // OpenGL ES 3.0 resolves samples only between equal rectangles, so a patch cannot be moved on
    // its way into the texture.
    glBlitFramebuffer(patch.min.x, patch.min.y, patch.max.x, patch.max.y, patch.min.x, patch.min.y, patch.max.x,
                      patch.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDisable(GL_SCISSOR_TEST);
}

void TextureTarget::Begin(GLuint texture, PixelSize size, const Vec4& color) const
{
    Bind(texture, size);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// One framebuffer serves every texture, as each call replaces what is attached.
void TextureTarget::Bind(GLuint texture, PixelSize size) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, size.x, size.y);
}

void TextureTarget::CopyToWindow(GLuint source, PixelSize size, const PixelRect& part) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(part.min.x, part.min.y, part.max.x, part.max.y, part.min.x, part.min.y, part.max.x, part.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Also takes `_framebuffer` off the read side, where the copy had bound it.
    BindWindow(size);
}

void TextureTarget::BeginWindow(PixelSize size, const Vec4& color)
{
    BindWindow(size);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void TextureTarget::BindWindow(PixelSize size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Picture::Picture(PixelSize size, bool likeWindow)
{
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The window's own order of channels; where GL has no such textures, a copy onto the window draws its pixels.
    const bool windowOrder = likeWindow && std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                                                       "GL_EXT_texture_format_BGRA8888") != nullptr;
    // Gives the texture room but no contents: its pixels are undefined until something is drawn
    // into them.
    const auto specify = [&](GLenum format) {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    };
    specify(windowOrder ? GL_BGRA_EXT : GL_RGBA);
    // There is a single level, and the default filter, which wants mipmaps, would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    if (!windowOrder)
        return;
    // Such textures need not be drawn into everywhere that they can be read.
    GLint bound = 0;
    // Remembered so that a picture made in the midst of drawing does not redirect what follows.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const Framebuffer probe;
    glBindFramebuffer(GL_FRAMEBUFFER, probe);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        specify(GL_RGBA);
    // Comes before `probe` is deleted at the end of the scope, as deleting a bound framebuffer
    // would put the window in its place.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
}

} // namespace Engine::Gl
