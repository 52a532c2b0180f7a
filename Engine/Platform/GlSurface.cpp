/*
 * Starts SDL's video, opens a window, on the desktop or offscreen, and gives it an OpenGL ES 3.0
 * context. Both ways of opening first make a surface, whose `Video` member starts the video, and
 * then hand over to `Open`. When `Open` throws, the surface is destroyed on the way out and lets
 * go of the video again.
 */
#include "Engine/Platform/GlSurface.h"

#include "Engine/Platform/DisplayWatch.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

PixelSize FitToDesktop()
{
    constexpr float PhoneShape = 9 / 19.5f;
    constexpr float ShareOfDesktop = 0.92f; // The rest is for the title bar.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        Fail("There is no display");
    // With 1000 usable units of height the window gets 920 of them, and a width of 920 * 9 / 19.5,
    // about 424.
    const float height = float(desktop.h) * ShareOfDesktop;
    return {height * PhoneShape, height};
}

} // namespace

GlSurface::Video::Video()
{
    WatchDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display");
}

GlSurface::Video::~Video()
{
    // `_video` is the surface's first member and so goes last, after the context and the window
    // that need it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlSurface> GlSurface::OpenWindow(const std::string& title, std::optional<PixelSize> size)
{
    auto surface = std::make_unique<GlSurface>();
    // With no display SDL falls back on a window that nobody can see, and says nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("There is no display to open a window on");
    surface->Open(title, size ? *size : FitToDesktop());
    WatchWindow(surface->_window.get());
    return surface;
}

std::unique_ptr<GlSurface> GlSurface::OpenOffscreen(PixelSize size)
{
    // The hint counts only when the video starts, so it must come before the surface is made; its
    // priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so a request to stop must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto surface = std::make_unique<GlSurface>();
    surface->Open("", size);
    return surface;
}

PixelSize GlSurface::GetSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

float GlSurface::GetPixelsPerPoint() const
{
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return float(GetSize().x) / float(width);
}

void GlSurface::Present() const
{
    SDL_GL_SwapWindow(_window.get());
}

void GlSurface::Open(const std::string& title, PixelSize size)
{
    // SDL reads these attributes as it creates the window and the context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn elsewhere and only copied here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow};
    // Without a window the context stays null, so the one check below catches either failure.
    if (_window)
        _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
}

} // namespace Engine
