/*
 * Sets a line of text into a bitmap with SDL_ttf, laying the shadow, the outline and the white
 * face over each other. Fonts are opened once for each pair of height and outline, and kept until
 * the typeface goes. The library has to be started before the first font is opened, and stopped
 * after the last is closed.
 */
#include "Engine/Ui/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

class Typeface::Font {
public:
    Font(const std::filesystem::path& file, int pixelHeight, int outline)
        : _font(TTF_OpenFont(file.c_str(), pixelHeight), TTF_CloseFont)
    {
        if (!_font)
            throw std::runtime_error(fmt::format("The font cannot be opened: {}", TTF_GetError()));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(_font.get(), outline);
    }

    PixelSize Measure(const std::string& text) const
    {
        PixelSize size{0};
        TTF_SizeUTF8(_font.get(), text.c_str(), &size.x, &size.y);
        return size;
    }

    /// From the top of a line down to the middle of its capitals.
    int FindMiddle() const
    {
        // The letter H stands for all capitals, so the middle does not depend on the text.
        int capitalHeight = 0;
        TTF_GlyphMetrics(_font.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
        return TTF_FontAscent(_font.get()) - capitalHeight / 2;
    }

    SDL_Surface* Render(const std::string& text, SDL_Color color) const
    {
        return TTF_RenderUTF8_Blended(_font.get(), text.c_str(), color);
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font;
};

Typeface::Typeface(std::filesystem::path file) : _file(std::move(file))
{
    constexpr int AnyHeight = 16;
    TTF_Init();
    // Opens one font at once, whatever its height, so that a bad file fails here and not at the
    // first text.
    GetFont(AnyHeight, 0);
}

Typeface::~Typeface()
{
    // The fonts have to be closed while the library still runs. Left to the member's own
    // destruction, they would be closed after TTF_Quit.
    _fonts.clear();
    TTF_Quit();
}

Bitmap Typeface::Set(const std::string& text, int pixelHeight, int outline)
{
    constexpr SDL_Color Ink{0x1B, 0x15, 0x30, 0xFF};
    constexpr SDL_Color Paper{0xFF, 0xFF, 0xFF, 0xFF};
    const Font& face = GetFont(pixelHeight, 0);
    const PixelSize size = face.Measure(text);
    // Text without width still gives a bitmap of one pixel, so Label can divide by its width.
    if (size.x == 0)
        return Bitmap({1, 1});

    const int middle = face.FindMiddle();
    // The taller side counts for both halves, which puts the capitals' middle at the centre. With
    // middle 20, line height 50 and outline 4, `half` is 39 and `top` 19, so the middle falls on
    // row 39 of 78.
    const int half = std::max(middle, size.y - middle) + 2 * outline + 1;
    const int top = half - middle;
    Bitmap bitmap({size.x + 2 * outline + 2, 2 * half});
    if (outline > 0) {
        const Font& edge = GetFont(pixelHeight, outline);
        // The same dark lettering is laid down twice, first lower as the shadow and then in place
        // as the outline. An outline of 4 drops the shadow by 3.
        for (const int drop : {outline * 3 / 4, 0})
            bitmap.Overlay(edge.Render(text, Ink), {1, top - outline + drop});
    }
    bitmap.Overlay(face.Render(text, Paper), {outline + 1, top});
    return bitmap;
}

Typeface::Font& Typeface::GetFont(int pixelHeight, int outline)
{
    // The lookup makes an empty entry for a new pair. If opening the font throws, the entry stays
    // empty and the next call tries again.
    std::unique_ptr<Font>& font = _fonts[{pixelHeight, outline}];
    if (!font)
        font = std::make_unique<Font>(_file, pixelHeight, outline);
    return *font;
}

} // namespace Engine
