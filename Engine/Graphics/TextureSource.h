#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <filesystem>
#include <functional>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// Pixels with premultiplied alpha, from the bottom row up.
struct Bitmap {
    explicit Bitmap(PixelSize pixelSize = {}) : size(pixelSize), pixels(std::size_t(size.x) * std::size_t(size.y)) {}

    glm::u8vec4& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(size.x) + std::size_t(x)]; }
    /// Lays an SDL surface, which it frees, over the pixels. `corner` is the surface's place from the top left.
    void Overlay(SDL_Surface* surface, PixelSize corner);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    PixelSize size;
    std::vector<glm::u8vec4> pixels;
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

    /// Reads as absent once it is gone.
    Ref<const Referable> GetIdentity() const { return &_identity; }

private:
    Referable _identity;
};

} // namespace Engine
