#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Graphics/TextureSource.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// The font of all text.
class Typeface : public Subsystem<Typeface> {
public:
    /// Throws `std::runtime_error` when the font cannot be opened.
    explicit Typeface(std::filesystem::path file);
    ~Typeface();

    /// One line in white, with a dark outline and a shadow of that thickness. Its capitals are centred in the height.
    Bitmap Set(const std::string& text, int pixelHeight, int outline);

private:
    class Font;

    Font& GetFont(int pixelHeight, int outline);

    std::filesystem::path _file;
    std::map<std::pair<int, int>, std::unique_ptr<Font>> _fonts;
};

} // namespace Engine
