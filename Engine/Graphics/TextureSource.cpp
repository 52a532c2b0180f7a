/*
 * Holds pixels as one run of premultiplied RGBA, and trades them with SDL surfaces, whose rows
 * start at the top. They lie either in the bitmap's own vector or in a surface taken from SDL, and
 * `_pixels` points into whichever it is, so copies and moves have to keep the three in step.
 * Surfaces that come in pass through `ToRgba`, which frees them even when it throws.
 */
#include "Engine/Graphics/TextureSource.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

glm::u8vec4* GetRow(SDL_Surface* surface, int y)
{
    return reinterpret_cast<glm::u8vec4*>(static_cast<std::byte*>(surface->pixels) +
                                          std::ptrdiff_t(y) * surface->pitch);
}

/// One of our own format with its rows one after the other, or the error.
SDL_Surface* ToRgba(SDL_Surface* surface)
{
    Surface rgba(surface, SDL_FreeSurface);
    if (rgba && (rgba->format->format != SDL_PIXELFORMAT_RGBA32 || rgba->pitch != rgba->w * 4))
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(fmt::format("A picture could not be drawn: {}", SDL_GetError()));
    return rgba.release();
}

} // namespace

void Bitmap::FreeSurface::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

// `_size` has to be declared first, as `GetCount` reads it to size `_owned`, and `_pixels` after
// the vector it points into.
Bitmap::Bitmap(PixelSize pixelSize) : _size(pixelSize), _owned(GetCount()), _pixels(_owned.data()) {}

Bitmap Bitmap::Take(SDL_Surface* surface)
{
    std::unique_ptr<SDL_Surface, FreeSurface> rgba(ToRgba(surface));
    Bitmap bitmap;
    bitmap._size = {rgba->w, rgba->h};
    // From the top row down with straight alpha: turned round and premultiplied where they lie.
    for (int y = 0; y < rgba->h / 2; ++y)
        std::swap_ranges(GetRow(rgba.get(), y), GetRow(rgba.get(), y) + rgba->w, GetRow(rgba.get(), rgba->h - 1 - y));
    // Taken before the move, which leaves `rgba` empty.
    bitmap._pixels = GetRow(rgba.get(), 0);
    bitmap._surface = std::move(rgba);
    // Widened to int for the product: red 200 at alpha 128 becomes 25600 / 255, so 100.
    for (glm::u8vec4& pixel : bitmap.GetPixels())
        pixel = {glm::ivec3{pixel} * int(pixel.a) / 255, pixel.a};
    return bitmap;
}

// A copy owns its pixels in the vector, even where the other's lie in a surface.
Bitmap::Bitmap(const Bitmap& other)
    : _size(other._size), _owned(other.GetPixels().begin(), other.GetPixels().end()), _pixels(_owned.data())
{
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

// A moved vector or surface keeps its memory in place, so the pointer stays right. The other is
// left with no size and no pixels.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : _size(std::exchange(other._size, {})), _owned(std::move(other._owned)), _surface(std::move(other._surface)),
      _pixels(std::exchange(other._pixels, nullptr))
{
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    _size = std::exchange(other._size, {});
    _owned = std::move(other._owned);
    _surface = std::move(other._surface);
    _pixels = std::exchange(other._pixels, nullptr);
    return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::Overlay(SDL_Surface* surface, PixelSize corner)
{
    const Surface rgba(ToRgba(surface), SDL_FreeSurface);
    // Clips on the right and at the bottom; a corner beyond them gives a negative end, and nothing
    // is drawn. `corner` itself must not be negative.
    const PixelSize end = glm::min(PixelSize{rgba->w, rgba->h}, _size - corner);
    for (int y = 0; y < end.y; ++y) {
        const glm::u8vec4* row = GetRow(rgba.get(), y);
        for (int x = 0; x < end.x; ++x) {
            glm::u8vec4& below = At(corner.x + x, _size.y - 1 - corner.y - y);
            // An alpha of 255 here makes the product below premultiplied: alpha 128 over an empty
            // pixel gives 128.
            const glm::ivec4 above{row[x].r, row[x].g, row[x].b, 255};
            const int alpha = row[x].a;
            below = (above * alpha + glm::ivec4{below} * (255 - alpha)) / 255;
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < _size.y; ++y)
        std::copy_n(&_pixels[std::size_t(_size.y - 1 - y) * std::size_t(_size.x)], _size.x, GetRow(surface.get(), y));
    // Made in memory and then written, since the image library does not see a write that a full disk cuts short. The
    // room is that of a picture that does not compress at all: a byte more a row, and the blocks and chunks around it.
    std::vector<char> png(GetCount() * 4 + std::size_t(_size.y) + GetCount() / 100 + 65536);
    SDL_RWops* memory = surface ? SDL_RWFromMem(png.data(), int(png.size())) : nullptr;
    const bool encoded = memory && IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    // Read before the close, which ends the stream. A length that fills the whole buffer counts as
    // cut short.
    const Sint64 length = memory ? SDL_RWtell(memory) : -1;
    if (memory)
        SDL_RWclose(memory);
    if (!encoded || length <= 0 || length >= Sint64(png.size()))
        throw std::runtime_error(fmt::format("{} could not be written: {}", file.string(), SDL_GetError()));
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), std::streamsize(length));
    // Closed before the test, so that a failure to flush is seen too.
    out.close();
    if (!out)
        throw std::runtime_error(fmt::format("{} could not be written whole", file.string()));
}

} // namespace Engine
