#pragma once

#include "App/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SaveStore.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Scene/World.h"
#include "Scripts/GameData.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SaveLoad.h"
#include "Services/Providers.h"
#include "Services/Review/LocalStoreReview.h"
#include "Tests/Support/Clocked.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <mutex>

namespace Testing {

/// A phone that nobody holds: it keeps the vibrations and the web pages asked of it.
class RecordingDevice final : public Engine::Device {
public:
    RecordingDevice() : Device({540, 1170}) {}
    void Vibrate(Engine::HapticPreset) override { ++vibrations; }
    bool OpenUrl(const std::string& url) override
    {
        pages.push_back(url);
        return true;
    }

    int vibrations = 0;
    std::vector<std::string> pages;
};

/// Counts what would be heard instead of playing it.
class RecordingAudio final : public Engine::AudioOutput {
public:
    Engine::Voice Play(const Engine::AudioClip& clip, float, Engine::Playback playback) override
    {
        ++(playback == Engine::Playback::Music ? musicStarts : effects);
        clicks += clip.GetFile().filename().string().starts_with("Click");
        return ++_voices;
    }
    void SetPaused(Engine::Voice, bool paused) override { ++(paused ? musicPauses : musicResumes); }

    int effects = 0;
    int clicks = 0; ///< The controls' own sounds, among the effects.
    int musicStarts = 0;
    int musicPauses = 0;
    int musicResumes = 0;

private:
    Engine::Voice _voices = 0;
};

/// An ad network with nothing to show until the test loads an app-open advertisement. It keeps what it was asked.
class RecordingNetwork final : public Services::AdNetwork {
public:
    void LoadAppOpen()
    {
        appOpenReady = true;
        Notify({Services::AdFormat::AppOpen,
                Services::AdEvent::Loaded,
                "unit",
                Services::AdInfo{"unit", "Local", Services::AdFormat::AppOpen, 0, "an ad"},
                {},
                {}});
    }

    void SetSdkKey(const std::string&) override {}
    void Initialize() override { NotifyInitialized(); }
    void Load(Services::AdFormat, const std::string&) override {}
    bool IsReady(Services::AdFormat format, const std::string&) const override
    {
        return format == Services::AdFormat::AppOpen && appOpenReady;
    }
    void Show(Services::AdFormat format, const std::string&) override { ++shows[format]; }
    void CreateView(Services::AdFormat, const std::string&, Services::AdViewPosition) override {}
    void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetViewPosition(const std::string&, Services::AdViewPosition) override {}
    void SetViewBackground(const std::string&, Engine::Color) override {}
    void StartViewAutoRefresh(const std::string&) override {}
    void ShowView(Services::AdFormat format, const std::string&) override { shown[format] = true; }
    void HideView(Services::AdFormat format, const std::string&) override { shown[format] = false; }
    float GetAdaptiveBannerHeight(float) const override { return 50; }
    bool IsInternetReachable() const override { return true; }

    bool appOpenReady = false;
    std::map<Services::AdFormat, int> shows;
    std::map<Services::AdFormat, bool> shown; ///< The banner and the rectangle, as last asked.
};

/// The real game in "Main", on a fixed clock, with its log, its sound, its device and its ads kept for the test.
/// Unless a test says otherwise, the rating is asked for at levels 4 and 5, so first after a win from level 3, and
/// interstitials from level 4 on.
class SettingsStage : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;
    static constexpr int RateLevel = 4;

    SettingsStage()
    {
        Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.push_back({level, std::string(line)});
        });
        Services::Providers::UseAds([this] {
            auto network = std::make_unique<RecordingNetwork>();
            _network = network.get();
            return network;
        });
    }
    ~SettingsStage() override
    {
        _game.reset();
        Services::Providers::Reset();
        Services::StoreReview::Use({});
        Engine::Log::Redirect({});
    }

    /// Enters "Main" from a save at `level`, changed by `edit`.
    void Start(int level = RateLevel - 1, const std::function<void(GameData&)>& edit = {})
    {
        _game.reset();
        {
            const std::scoped_lock lock(_logMutex);
            _log.clear();
        }
        GameData save;
        save.CurrentLevelId = level;
        if (edit)
            edit(save);
        Engine::SaveStore(_data.GetPath()).Save(Managers::SaveLoad::GameDataKey, save.AsRecord());
        std::ofstream(_data.GetPath() / "remote-config.json")
            << nlohmann::json{{"showRateLevelData", rateLevels}, {"minLevelShowAd", RateLevel}};

        Engine::RuntimeSettings settings = App::Settings::Defaults().runtime;
        settings.dataFolder = _data.GetPath();
        settings.seed = 1;
        _game.emplace(settings, FramesPerSecond, false);
        ASSERT_TRUE(RunUntil(
            [] {
                return Managers::GameManager::Instance && Managers::LevelManager::Instance &&
                       Managers::LevelManager::Instance->levelLoaded;
            },
            1200));
        RunFor(1.5);
    }

    /// The store review that the rating dialog will talk to, from here on.
    static void UseReview(Services::LocalStoreReview::Plan plan)
    {
        Services::StoreReview::Use([plan] { return std::make_unique<Services::LocalStoreReview>(plan); });
    }

    /// Wins the attempt and closes the win screen, which leads on to the rating dialog at `RateLevel`.
    void WinAndClose()
    {
        ASSERT_TRUE(Game().Tap("Home/Play"));
        Managers::GameManager::Instance->Win();
        RunFor(4.5);
        ASSERT_TRUE(Game().Tap("Win/Close"));
        RunFrames(2);
    }

    void RunFrames(int count) { _game->RunFrames(count); }
    bool RunUntil(const std::function<bool()>& condition, int most = 600)
    {
        return Testing::RunUntil(*_game, condition, most);
    }
    void RunFor(double seconds) { Testing::RunFor(*_game, seconds); }

    std::string rateLevels = "4|5"; ///< As the remote configuration gives them.

    Driver::Playtest& Game() { return *_game; }
    RecordingNetwork& Network() { return *_network; }
    RecordingDevice& Phone() { return _device; }
    RecordingAudio& Audio() { return _audio; }

    static bool CanPress(std::string_view control)
    {
        return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
    }
    static Engine::Variable<bool>& Setting(std::string_view name)
    {
        return Engine::AssetLibrary::Get().Load<Engine::Variable<bool>>(fmt::format("Variables/{}", name));
    }
    static Engine::GameEvent& Event(std::string_view name)
    {
        return Engine::AssetLibrary::Get().Load<Engine::GameEvent>(fmt::format("Events/{}", name));
    }
    /// How many times `name` is raised from now on.
    std::shared_ptr<int> Count(std::string_view name)
    {
        auto count = std::make_shared<int>(0);
        Engine::Object& probe = Engine::World::Get().GetScene().AddChild(std::make_unique<Engine::Object>("Probe"));
        auto listener = std::make_unique<Engine::Listener<>>();
        listener->event = &Event(name);
        listener->responses.Add(probe, [count] { ++*count; });
        probe.AddComponent(std::move(listener));
        return count;
    }
    /// How many times the screen `panel` is shown from now on.
    std::shared_ptr<int> CountShown(std::string_view panel)
    {
        auto count = std::make_shared<int>(0);
        Engine::Object& probe = Engine::World::Get().GetScene().AddChild(std::make_unique<Engine::Object>("Probe"));
        auto listener = std::make_unique<Engine::Listener<std::string>>();
        listener->event = &Engine::AssetLibrary::Get().Load<Engine::StringGameEvent>("Events/event_PanelShow");
        listener->responses.Add(
            probe, [count, panel = std::string(panel)](const std::string& shown) { *count += shown == panel; });
        probe.AddComponent(std::move(listener));
        return count;
    }

    static Engine::Object& Find(std::string_view screen, std::string_view name)
    {
        Engine::Object* found = Engine::World::Get().GetRoot().FindBelow(screen)->FindBelow(name);
        if (!found)
            throw std::runtime_error("No " + std::string(name));
        return *found;
    }

    /// The record as it stands in the player's save file.
    nlohmann::json Saved() const
    {
        std::ifstream file(_data.GetPath() / "save.json");
        return nlohmann::json::parse(file).at(Managers::SaveLoad::GameDataKey);
    }

    int CountLog(std::string_view start, Engine::Log::Level level = Engine::Log::Level::Info)
    {
        const std::scoped_lock lock(_logMutex);
        return int(std::ranges::count_if(
            _log, [&](const auto& line) { return line.first == level && line.second.starts_with(start); }));
    }

private:
    RecordingDevice _device;
    RecordingAudio _audio;
    Engine::TemporaryFolder _data;
    RecordingNetwork* _network = nullptr;
    std::optional<Driver::Playtest> _game;
    std::mutex _logMutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> _log;
};

} // namespace Testing
