#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// Pixels with premultiplied alpha, from the bottom row up.
class Bitmap {
public:
    explicit Bitmap(PixelSize pixelSize = {});
    /// The picture that SDL has drawn in a surface, which it frees: in the surface's own memory where its format
    /// allows, so that a large picture is not held twice while it is turned into a bitmap.
    static Bitmap Take(SDL_Surface* surface);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();

    PixelSize GetSize() const { return _size; }
    std::span<glm::u8vec4> GetPixels() { return {_pixels, GetCount()}; }
    std::span<const glm::u8vec4> GetPixels() const { return {_pixels, GetCount()}; }
    glm::u8vec4& At(int x, int y) { return _pixels[std::size_t(y) * std::size_t(_size.x) + std::size_t(x)]; }
    /// Lays an SDL surface, which it frees, over the pixels. `corner` is the surface's place from the top left.
    void Overlay(SDL_Surface* surface, PixelSize corner);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };

    std::size_t GetCount() const { return std::size_t(_size.x) * std::size_t(_size.y); }

    PixelSize _size;
    std::vector<glm::u8vec4> _owned;
    std::unique_ptr<SDL_Surface, FreeSurface> _surface; ///< Instead, when the pixels are a surface's.
    glm::u8vec4* _pixels;                               ///< In one or the other.
};

/// Something that can be drawn as a texture. The renderer keeps its pixels for as long as it exists.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    /// `density` is in pixels for each of its own units.
    virtual Bitmap Rasterise(float density) const = 0;
    /// The same drawing as a job for any thread, which may outlive the source; none for a source that can only be
    /// drawn here and now.
    virtual std::function<Bitmap()> MakeRasteriser(float /*density*/) const { return {}; }
    /// About as many bytes as its drawing at `density` holds, known before it is drawn; none where it cannot tell.
    virtual std::size_t CountBytes(float /*density*/) const { return 0; }

    /// Reads as absent once it is gone.
    Ref<const Referable> GetIdentity() const { return &_identity; }

private:
    Referable _identity;
};

} // namespace Engine
