#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

/// Something to draw on with OpenGL ES 3.0. Its context is current for as long as it exists.
/// Making one throws `std::runtime_error`, with a one-line reason, when there is no display or no GL.
class GlSurface {
public:
    /// A window on the desktop. Without a size it is as large as an upright phone can be there.
    static std::unique_ptr<GlSurface> OpenWindow(const std::string& title, std::optional<PixelSize> size);
    /// Needs no display.
    static std::unique_ptr<GlSurface> OpenOffscreen(PixelSize size);

    PixelSize GetSize() const;
    /// How many pixels one unit of the desktop's coordinates is.
    float GetPixelsPerPoint() const;
    void Present() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Open(const std::string& title, PixelSize size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

} // namespace Engine
