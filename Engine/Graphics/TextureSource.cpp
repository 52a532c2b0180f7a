#include "Engine/Graphics/TextureSource.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

glm::u8vec4* GetRow(const Surface& surface, int y)
{
    return reinterpret_cast<glm::u8vec4*>(static_cast<std::byte*>(surface->pixels) +
                                          std::ptrdiff_t(y) * surface->pitch);
}

} // namespace

void Bitmap::Overlay(SDL_Surface* surface, PixelSize corner)
{
    // A picture is drawn in these bytes already, and a large one would be held twice over for nothing.
    Surface rgba(surface, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(fmt::format("A picture could not be drawn: {}", SDL_GetError()));

    const PixelSize end = glm::min(PixelSize{rgba->w, rgba->h}, size - corner);
    for (int y = 0; y < end.y; ++y) {
        const glm::u8vec4* row = GetRow(rgba, y);
        for (int x = 0; x < end.x; ++x) {
            glm::u8vec4& below = At(corner.x + x, size.y - 1 - corner.y - y);
            const glm::ivec4 above{row[x].r, row[x].g, row[x].b, 255};
            const int alpha = row[x].a;
            below = (above * alpha + glm::ivec4{below} * (255 - alpha)) / 255;
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y)
        std::copy_n(&pixels[std::size_t(size.y - 1 - y) * std::size_t(size.x)], size.x, GetRow(surface, y));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} could not be written: {}", file.string(), SDL_GetError()));
}

} // namespace Engine
