#pragma once

#include "App/Settings.h"
#include "Engine/Core/Files.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"

namespace Testing {

/// What a run of the game needs around it in a test: a phone's screen that nobody sees, silence, and a data folder
/// of its own. Make one before the game and keep it longer.
class Headless {
public:
    static constexpr Engine::PixelSize PhoneSize{540, 1170};

    explicit Headless(Engine::PixelSize screen = PhoneSize) : _device(screen) {}

    /// The shipped content and font, this data folder and `seed`.
    Engine::RuntimeSettings Settings(std::uint64_t seed = 1) const
    {
        Engine::RuntimeSettings settings = App::Settings::Defaults().runtime;
        settings.dataFolder = _data.GetPath();
        settings.seed = seed;
        return settings;
    }

    const std::filesystem::path& DataFolder() const { return _data.GetPath(); }
    /// As a window resized, or a phone turned, would.
    void ResizeScreen(Engine::PixelSize size) { _device.SetScreenSize(size); }

private:
    struct Screen final : Engine::Device {
        using Device::Device;
        using Device::SetScreenSize;
    };

    Screen _device;
    Engine::AudioOutput _silence;
    Engine::TemporaryFolder _data;
};

} // namespace Testing
