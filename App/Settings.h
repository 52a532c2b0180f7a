#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Loading/Asset.h"
#include "Engine/Runtime.h"
#include "Services/Providers.h"

#include <functional>
#include <optional>

namespace CLI {
class App;
}

namespace App {

inline constexpr const char* Title = "Blinkblade";

/// How one run is set up.
struct Settings {
    /// The installed content and font when the program is an installed one, or else the source tree's content and the
    /// font that the game was built with; and no data folder.
    static Settings Defaults();

    Engine::RuntimeSettings runtime;
    std::optional<Engine::PixelSize> size;
};

/// The publisher's key and advertisement units, from the content's "Settings/Ads". The key is a secret of the
/// publisher's: no message ever quotes it.
class AdSettings final : public Engine::Asset {
public:
    static constexpr const char* Name = "Settings/Ads";
    static constexpr std::size_t KeyLength = 86;
    static constexpr std::size_t UnitLength = 16;

    static void Describe(Engine::Schema<AdSettings>& schema);

    Services::AdSettings Get() const { return {sdkKey, interstitial, rewarded, banner, appOpen, mrec}; }

private:
    void Check() const;

    std::string sdkKey;       ///< Letters, digits and underscores.
    std::string interstitial; ///< Each unit is lower-case hexadecimal digits.
    std::string rewarded;
    std::string banner;
    std::string appOpen;
    std::string mrec;
};

/// Hands the content's ad settings to the ad network. Once a game's runtime is made, before its first frame.
void UseAdSettings();

/// The frame of a program's `main`: reads the options that all programs share, and any that `addOptions` adds, then
/// calls `run`. Whatever goes wrong ends in one line on standard error, and in the exit code that this returns.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& addOptions,
               const std::function<void(Settings&)>& run);

} // namespace App
