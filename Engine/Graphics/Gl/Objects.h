#pragma once

// Owners for OpenGL's objects. Only this folder's sources and the frame renderer include GL.

#include "Engine/Core/Math.h"
#include "Engine/Graphics/ModelPatches.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <utility>

namespace Engine::Gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    ~Handle() { Delete(1, &_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _name; }
    friend void swap(Handle& one, Handle& other) noexcept { std::swap(one._name, other._name); }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// Throws `std::runtime_error` with the compiler's words when the sources are refused.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

private:
    GLuint _name = glCreateProgram();
};

/// Tells the bound vertex array that a vertex in the bound buffer is attributes of so many floats each, in turn.
void DescribeVertex(std::initializer_list<int> floatCounts);

/// For a shader: a point times `xy` plus `zw` is where it lies in the view, from -1 to 1.
Vec4 MapToClipSpace(const Rect& view);

/// Where a frame is drawn, with several samples a pixel, before it is resolved into plain pixels.
class MultisampleTarget {
public:
    explicit MultisampleTarget(PixelSize size);

    PixelSize GetSize() const { return _size; }
    /// Directs drawing here, and clears it.
    void Begin(const Vec4& color) const;
    /// Directs drawing here, into `patch` alone until `Resolve`, and clears it to nothing. What is drawn as if onto
    /// a picture `whole` large lands with that picture's `shown` at the patch's corner.
    void BeginPatch(const PixelRect& patch, const PixelRect& shown, PixelSize whole) const;
    /// Resolves `patch` into the same pixels of `texture`, which is as large as this.
    void Resolve(const PixelRect& patch, GLuint texture) const;

private:
    PixelSize _size;
    Renderbuffer _color;
    Renderbuffer _depth;
    Framebuffer _samples;
    Framebuffer _resolved;
};

/// A texture of our own that the renderer draws into, with colour and alpha.
class Picture {
public:
    /// Laid out as the window's pixels are where `likeWindow`, so that it can be copied onto it as it is, with no pixel
    /// drawn.
    Picture(PixelSize size, bool likeWindow);

    GLuint Get() const { return _texture; }

private:
    Texture _texture;
};

/// Draws straight into a texture, with one sample a pixel.
class TextureTarget {
public:
    /// Directs drawing into `texture`, which is `size` large, and clears it.
    void Begin(GLuint texture, PixelSize size, const Vec4& color) const;
    /// The same, keeping what it holds.
    void Bind(GLuint texture, PixelSize size) const;
    /// Directs drawing onto the window, which is `size` large, with the pixels of `source`, which is as large, within
    /// `part` of it.
    void CopyToWindow(GLuint source, PixelSize size, const PixelRect& part) const;

    /// Directs drawing onto the window, and clears it.
    static void BeginWindow(PixelSize size, const Vec4& color);
    /// The same, keeping what it holds.
    static void BindWindow(PixelSize size);

private:
    Framebuffer _framebuffer;
};

} // namespace Engine::Gl
