#include "Engine/Platform/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/FrameRenderer.h"
#include "Engine/Platform/DisplayWatch.h"
#include "Engine/Runtime.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// SDL takes an interrupt or a request to terminate for the window closed; a hang-up, as when the terminal that
/// started the game goes, is one more way of being asked to stop.
volatile sig_atomic_t hungUp = 0;

void OnHangUp(int)
{
    hungUp = 1;
}

/// Unless the game was started to outlive its terminal, and told to let hang-ups go by.
void HearHangUps()
{
    struct sigaction earlier {};
    if (sigaction(SIGHUP, nullptr, &earlier) != 0 || earlier.sa_handler != SIG_DFL)
        return;
    struct sigaction hear {};
    hear.sa_handler = OnHangUp;
    sigemptyset(&hear.sa_mask);
    sigaction(SIGHUP, &hear, nullptr);
}

/// The first device that can rumble, if there is one. SDL closes it along with its subsystem.
SDL_Haptic* OpenRumble()
{
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

/// Where there is plainly no desktop, says so before SDL tries each kind of display and some of them print
/// complaints of their own.
std::unique_ptr<GlSurface> OpenOnDesktop(const std::string& title, std::optional<PixelSize> size)
{
#if defined(__linux__) && !defined(__ANDROID__)
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw std::runtime_error("There is no display to open a window on");
#endif
    return GlSurface::OpenWindow(title, size);
}

/// The driver opens its cache's index and its compiled shaders, and writes into its folders, through any link that it
/// finds there, it waits on a pipe, and it reads a compiled shader whole: so a link in the cache or in place of it
/// would have it write outside the data folder, and a pipe or a huge file would hold the game up as it starts. Only
/// what is neither a file nor a folder goes, and a shader larger than any that the game compiles: they hold no shaders.
void ClearShaderCache(const std::filesystem::path& folder)
{
    using Type = std::filesystem::file_type;
    // The game's shaders compile to a few kilobytes each.
    constexpr std::uintmax_t LargestShader = std::uintmax_t{16} << 20;
    const auto isStrange = [](Type type) {
        return type != Type::regular && type != Type::directory && type != Type::not_found && type != Type::none;
    };
    std::error_code ignored;
    for (const char* name : {"mesa_shader_cache", "mesa_shader_cache_db"}) {
        const std::filesystem::path cache = folder / name;
        if (isStrange(std::filesystem::symlink_status(cache, ignored).type())) {
            std::filesystem::remove(cache, ignored);
            continue;
        }
        // The index and the folders lie in the cache, and the compiled shaders in those folders; the driver goes no
        // deeper. The entries' kinds come with the listing; only a shader's size takes a look of its own.
        std::vector<std::filesystem::path> strange;
        const auto look = [&](const std::filesystem::path& within, bool deeper, const auto& again) -> void {
            for (std::filesystem::directory_iterator entry(within, ignored), end; !ignored && entry != end;
                 entry.increment(ignored)) {
                std::error_code unknown;
                const Type type = entry->symlink_status(unknown).type();
                if (deeper && type == Type::directory) {
                    again(entry->path(), false, again);
                    continue;
                }
                const bool huge = !deeper && type == Type::regular && entry->file_size(unknown) > LargestShader;
                if (!unknown && (isStrange(type) || huge))
                    strange.push_back(entry->path());
            }
            ignored.clear();
        };
        look(cache, true, look);
        for (const std::filesystem::path& entry : strange)
            std::filesystem::remove(entry, ignored);
    }
}

} // namespace

std::filesystem::path FindDataFolder(const std::string& application)
{
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, application.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("There is no folder for the player's files: {}", SDL_GetError()));
    return path.get();
}

void KeepShaderCacheIn(const std::filesystem::path& folder)
{
#if defined(__linux__) && !defined(__ANDROID__)
    // Mesa reads these when it makes a context, and puts a folder of its own inside; the older name still counts.
    for (const char* variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return;
    }
    // The driver makes only the last folder of the path.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ClearShaderCache(folder);
    setenv("MESA_SHADER_CACHE_DIR", std::filesystem::absolute(folder, ignored).c_str(), 0);
#else
    (void)folder;
#endif
}

std::optional<std::filesystem::path> FindProgramFolder()
{
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    if (!path)
        return std::nullopt;
    return std::filesystem::path(path.get());
}

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : Device({}), _surface(OpenOnDesktop(title, size))
{
    SetScreenSize(_surface->GetSize());
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    hungUp = 0;
    HearHangUps();
}

Window::~Window()
{
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Window::Run(Runtime& runtime)
{
    FrameRenderer renderer;
    SteadyClock::time_point last = SteadyClock::now();
    SteadyClock::time_point due = last;
    for (bool first = true; TakeEvents(runtime); first = false) {
        const SteadyClock::time_point now = SteadyClock::now();
        SetScreenSize(_surface->GetSize());
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        renderer.Render();
        _surface->Present();
        if (first)
            Log::Info("The first frame is on the screen");

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / GetTargetFrameRate(),
                       SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

bool Window::TakeEvents(Runtime& runtime)
{
    // In the background the game sleeps until something happens, and looks now and then whether it is still wanted:
    // a window that was taken away, or a hang-up, says nothing to SDL.
    constexpr int LookAgainMilliseconds = 200;
    for (SDL_Event event; !_closed;) {
        if (IsWindowGone() || hungUp) {
            if (hungUp)
                Log::Info("Asked to stop by a hang-up");
            return false;
        }
        if (_paused ? SDL_WaitEventTimeout(&event, LookAgainMilliseconds) : SDL_PollEvent(&event))
            Handle(event, runtime);
        else if (!_paused)
            return true;
        else
            LookForWindow();
    }
    return false;
}

void Window::Vibrate(HapticPreset)
{
    constexpr float Strength = 0.35f;
    constexpr int Milliseconds = 40;
    if (SDL_Haptic* haptic = OpenRumble())
        SDL_HapticRumblePlay(haptic, Strength, Milliseconds);
}

bool Window::OpenUrl(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

// SDL reports the first finger as the mouse, so touch needs no case of its own.
void Window::Handle(const SDL_Event& event, Runtime& runtime)
{
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_QUIT:
        Log::Info("Asked to stop");
        _closed = true;
        break;
    case SDL_MOUSEMOTION: input.MovePointer(ToPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            _pressing = true;
            input.PressPointer(ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A press that the background ended has had its release.
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(_pressing, false))
            input.ReleasePointer();
        break;
    case SDL_KEYDOWN:
        if (const SDL_Keycode key = event.key.keysym.sym; key >= SDLK_a && key <= SDLK_z && !event.key.repeat)
            input.PressKey(char(key));
        break;
    // A phone's way of minimising and restoring.
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, runtime); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, runtime); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            SetPaused(event.window.event == SDL_WINDOWEVENT_MINIMIZED, runtime);
        break;
    default: break;
    }
}

void Window::SetPaused(bool paused, Runtime& runtime)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused) {
        Log::Info("The game is in the background");
        // As a phone's system does with a touch when another app comes up: the press ends here, and the finger that
        // comes back makes a new one.
        if (std::exchange(_pressing, false))
            Input::Get().ReleasePointer();
    } else {
        Log::Info("The game is back");
        const Uint32 held = SDL_BUTTON_LMASK;
        if ((SDL_GetMouseState(nullptr, nullptr) & held) && !(SDL_GetGlobalMouseState(nullptr, nullptr) & held))
            EndHeldButton();
    }
    runtime.NotifyPause(paused);
}

Vec2 Window::ToPixels(int x, int y) const
{
    const Vec2 fromTop = Vec2{x, y} * _surface->GetPixelsPerPoint();
    return {fromTop.x, float(GetScreenSize().y) - fromTop.y};
}

} // namespace Engine
