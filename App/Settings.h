#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Runtime.h"

#include <functional>
#include <optional>

namespace CLI {
class App;
}

namespace App {

inline constexpr const char* Title = "Blinkblade";

/// How one run is set up.
struct Settings {
    /// The content and the font that the game was built with, and no data folder.
    static Settings Defaults();

    Engine::RuntimeSettings runtime;
    std::optional<Engine::PixelSize> size;
};

/// The frame of a program's `main`: reads the options that all programs share, and any that `addOptions` adds, then
/// calls `run`. Whatever goes wrong ends in one line on standard error, and in the exit code that this returns.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& addOptions,
               const std::function<void(Settings&)>& run);

} // namespace App
