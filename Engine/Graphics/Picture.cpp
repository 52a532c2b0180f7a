/*
 * Holds the text of an SVG and draws it to a bitmap at the density asked for. The size comes from
 * the opening tag alone; Rasterise runs at once the same job that MakeRasteriser hands out for
 * later.
 */
#include "Engine/Graphics/Picture.h"

#include "Engine/Core/Files.h"
#include "Engine/Loading/Node.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

/// A number in the svg element's opening tag, or 0.
float ReadAttribute(std::string_view svg, std::string_view name)
{
    // Without an svg element the tag is empty, and the result stays 0, which the constructor
    // refuses.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    float value = 0;
    if (const std::size_t found = tag.find(opening); found != std::string_view::npos)
        std::from_chars(tag.begin() + found + opening.size(), tag.end(), value);
    return value;
}

PixelSize CountPixels(Vec2 size, float density)
{
    // A side that rounds to 0 still gets one pixel.
    return glm::max(PixelSize{glm::round(size * density)}, 1);
}

} // namespace

Picture::Picture(const std::filesystem::path& file)
    : _text(std::make_shared<const std::string>(ReadFile(file))),
      _size(ReadAttribute(*_text, "width"), ReadAttribute(*_text, "height"))
{
    constexpr float LargestSide = 4096;
    // Written as a negated test so that a size that is not a number fails too.
    if (!(_size.x >= 1 && _size.y >= 1 && _size.x <= LargestSide && _size.y <= LargestSide))
        throw ContentError(
            fmt::format("{}:1: expected an svg with a width and a height from 1 to {}", file.string(), LargestSide));
}

Bitmap Picture::Rasterise(float density) const
{
    return MakeRasteriser(density)();
}

std::size_t Picture::CountBytes(float density) const
{
    const PixelSize pixels = CountPixels(_size, density);
    return std::size_t(pixels.x) * std::size_t(pixels.y) * sizeof(glm::u8vec4);
}

std::function<Bitmap()> Picture::MakeRasteriser(float density) const
{
    // The job owns copies and a share of the text, so it can outlive the picture.
    return [text = _text, size = _size, density] {
        const PixelSize pixels = CountPixels(size, density);
        // The longer side sets the scale. It comes out at whole pixels, so a tile meets the next one without a seam.
        const PixelSize wanted = size.x >= size.y ? PixelSize{pixels.x, 0} : PixelSize{0, pixels.y};
        // The stream reads the text in place, so the text has to live until the close below. The
        // loader leaves the stream open.
        SDL_RWops* stream = SDL_RWFromConstMem(text->data(), int(text->size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, wanted.x, wanted.y);
        SDL_RWclose(stream);
        return Bitmap::Take(surface);
    };
}

} // namespace Engine
