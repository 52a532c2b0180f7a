#pragma once

#include "Engine/Platform/Device.h"
#include "Engine/Platform/GlSurface.h"

#include <filesystem>
#include <optional>

union SDL_Event;

namespace Engine {

class Runtime;

/// The folder where this user's files for an application belong.
std::filesystem::path FindDataFolder(const std::string& application);

/// Before the first window opens: the GL driver keeps the shaders that it compiles in `folder`, with the player's
/// files, rather than somewhere in the user's home, unless the user has chosen a place for them.
void KeepShaderCacheIn(const std::filesystem::path& folder);

/// The folder that holds the running program, or nothing where the system cannot tell.
std::optional<std::filesystem::path> FindProgramFolder();

/// The real device: a window, with touch, mouse and keys.
class Window final : public Device {
public:
    /// Throws `std::runtime_error` when there is no display or no GL.
    Window(const std::string& title, std::optional<PixelSize> size);
    ~Window() override;

    /// Runs and shows frames, asleep in between, until the window is closed or the game is asked to stop.
    void Run(Runtime& runtime);

    void Vibrate(HapticPreset preset) override;
    bool OpenUrl(const std::string& url) override;

private:
    /// Handles what happened since the last frame. False once the game is to stop.
    bool TakeEvents(Runtime& runtime);
    void Handle(const SDL_Event& event, Runtime& runtime);
    void SetPaused(bool paused, Runtime& runtime);
    Vec2 ToPixels(int x, int y) const;

    std::unique_ptr<GlSurface> _surface;
    bool _paused = false;
    bool _pressing = false; ///< The game has been told of a press with the left button that has not ended.
    bool _closed = false;
};

} // namespace Engine
