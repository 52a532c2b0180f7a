#include "Engine/Platform/DisplayWatch.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <atomic>
#include <cstdlib>

namespace Engine {
namespace {

std::atomic<bool> windowGone = false;

#if defined(SDL_VIDEO_DRIVER_X11)

/// The watched window, as the X server names it, and the X library's own answer to errors.
std::atomic<::Window> watched = 0;
std::atomic<Display*> watchedDisplay = nullptr;
XErrorHandler libraryHandler = nullptr;

/// Runs inside the X library, which must not be called from here.
int OnError(Display* display, XErrorEvent* error)
{
    // Once the window is gone, the requests that SDL and the GL driver still make of it and of what belongs to it
    // fail one after another until the game has let go of them all.
    if (windowGone)
        return 0;
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == watched) {
        Log::Info("Another program destroyed the window");
        windowGone = true;
        return 0;
    }
    return libraryHandler ? libraryHandler(display, error) : 0;
}

/// The connection to the X server is lost. Nothing more goes through it, and the GL driver's own threads, which use it
/// too, may fall over what it no longer answers: the game ends here and now. Every save is whole on the disk by then,
/// since each is written in one go and put in place in one step, and nothing else is kept for the end.
int OnConnectionLost(Display*)
{
    Log::Info("The connection to the display was lost");
    std::_Exit(EXIT_SUCCESS);
}

#endif

} // namespace

void WatchDisplay()
{
    windowGone = false;
#if defined(SDL_VIDEO_DRIVER_X11)
    watched = 0;
    watchedDisplay = nullptr;
    if (XErrorHandler earlier = XSetErrorHandler(OnError); earlier != OnError)
        libraryHandler = earlier;
    XSetIOErrorHandler(OnConnectionLost);
#endif
}

void WatchWindow([[maybe_unused]] SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    watchedDisplay = info.info.x11.display;
#endif
}

void LookForWindow()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // The answer is waited for, and a window that is gone is an error that the watch hears.
    XWindowAttributes attributes;
    if (Display* display = watchedDisplay; display && !windowGone)
        XGetWindowAttributes(display, watched, &attributes);
#endif
}

void EndHeldButton()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = watchedDisplay;
    if (!display || windowGone)
        return;
    XEvent release{};
    release.xbutton.type = ButtonRelease;
    release.xbutton.display = display;
    release.xbutton.window = watched;
    release.xbutton.root = DefaultRootWindow(display);
    release.xbutton.time = CurrentTime;
    release.xbutton.state = Button1Mask;
    release.xbutton.button = Button1;
    release.xbutton.same_screen = True;
    XSendEvent(display, watched, False, ButtonReleaseMask, &release);
    XFlush(display);
#endif
}

bool IsWindowGone()
{
    return windowGone;
}

} // namespace Engine
