#pragma once

#include "App/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/World.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEvent.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEventListener.h"
#include "Scripts/Monetization&Tracking/Ads/MediationAdsManager.h"
#include "Scripts/Monetization&Tracking/Ads/SOAdConfig.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace Testing {

/// One raise of an event of the event-driven ad manager, as a listener heard it.
struct Heard {
    std::string event;
    std::optional<Kwelo::Ads::AdResult> result;
    std::string placement; ///< Of the unavailable events.
    Engine::Vec2 size{0};  ///< Of the banner's resize.
};

/// The real game from its loading scene, on a fixed clock, over a copy of the shipped content that a test may edit,
/// with the house ads of one mode behind both ad managers. The ads are not drawn, so game time never stops for them.
class KweloGame : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;
    using Mode = Services::LocalAdNetwork::Mode;
    using Json = nlohmann::ordered_json;

    KweloGame()
    {
        Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            if (level == Engine::Log::Level::Warning)
                _warnings.emplace_back(line);
        });
        std::filesystem::copy(App::Settings::Defaults().runtime.contentFolder, _content.GetPath(),
                              std::filesystem::copy_options::recursive);
    }
    ~KweloGame() override
    {
        _game.reset();
        Services::Providers::Reset();
        Engine::Log::Redirect({});
    }

    const std::filesystem::path& Content() const { return _content.GetPath(); }
    const std::filesystem::path& Data() const { return _headless.DataFolder(); }

    /// Puts the event-driven ad manager into "Main", as its template is meant to be placed.
    void PlaceAdsTemplate()
    {
        std::ofstream(Content() / "Scenes/Main.yaml", std::ios::app) << "\n  - template: Kwelo/Ads\n";
    }

    /// Enters "Main" from a save at `level`, listens to the ad manager's events from its first frame, and waits
    /// until the level is set up.
    void Start(Mode mode, int level = 3)
    {
        _game.reset();
        // The game's own manager, in the loading scene, asks first: it gets nothing to show, so that its ads never
        // hold up the game, and only the event-driven manager has the mode of the test.
        Services::Providers::UseAds([mode, made = 0]() mutable {
            return std::make_unique<Services::LocalAdNetwork>(made++ == 0 ? Mode::NoFill : mode, false);
        });
        Driver::Playtest::SaveAtLevel(Data(), level);
        Engine::RuntimeSettings settings = _headless.Settings();
        settings.contentFolder = Content();
        _game.emplace(settings, FramesPerSecond, false);
        ASSERT_TRUE(RunUntil([] { return Engine::World::Get().GetScene().GetName() == "Main"; }, 20));
        Listen();
        ASSERT_TRUE(RunUntil([] { return Managers::LevelManager::Instance && Levels().levelLoaded; }, 20));
    }

    /// At most `seconds` of the clock. False when it never came true.
    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            if (condition())
                return true;
            _game->RunFrames(1);
        }
        return condition();
    }
    void RunFor(double seconds) { _game->RunFrames(int(seconds * FramesPerSecond)); }
    /// Until the event has been heard `times` times in all.
    bool RunUntilHeard(const std::string& event, int times = 1, double seconds = 10)
    {
        return RunUntil([&] { return Count(event) >= times; }, seconds);
    }

    Driver::Playtest& Game() { return *_game; }
    static Managers::GameManager& Flow() { return *Managers::GameManager::Instance; }
    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance; }
    static Kwelo::Ads::MediationAdsManager& Ads() { return Kwelo::Ads::MediationAdsManager::Instance(); }
    static Services::LocalAdNetwork& Network() { return dynamic_cast<Services::LocalAdNetwork&>(Ads().GetNetwork()); }
    static Kwelo::Ads::SOAdConfig& Config()
    {
        return Engine::AssetLibrary::Get().Load<Kwelo::Ads::SOAdConfig>("Kwelo/AdConfig");
    }

    int Count(const std::string& event) const { return int(std::ranges::count(heard, event, &Heard::event)); }
    /// The last time it was heard.
    const Heard& Last(const std::string& event) const
    {
        static const Heard Never;
        const auto found = std::ranges::find(heard.rbegin(), heard.rend(), event, &Heard::event);
        EXPECT_NE(found, heard.rend()) << event << " was never raised";
        return found == heard.rend() ? Never : *found;
    }
    std::vector<std::string> HeardSince(std::size_t from) const
    {
        std::vector<std::string> names;
        for (std::size_t i = from; i < heard.size(); ++i)
            names.push_back(heard[i].event);
        return names;
    }

    /// The events of one analytics stream, with their parameters.
    std::vector<Json> Stream(const std::string& file) const
    {
        std::vector<Json> events;
        std::ifstream stream(Data() / file);
        for (std::string line; std::getline(stream, line);) {
            const Json event = Json::parse(line);
            events.push_back({{"event", event["event"]}, {"parameters", event["parameters"]}});
        }
        return events;
    }
    static int CountEvents(const std::vector<Json>& events, const std::string& name)
    {
        return int(std::ranges::count_if(events, [&](const Json& event) { return event["event"] == name; }));
    }

    int CountWarnings(std::string_view text)
    {
        const std::scoped_lock lock(_logMutex);
        return int(std::ranges::count_if(_warnings, [&](const std::string& line) { return line == text; }));
    }

    std::vector<Heard> heard;

private:
    template <class... Payload>
    void Watch(Engine::Object& probe, const std::string& name)
    {
        auto& listener = probe.AddComponent<Engine::Listener<Payload...>>();
        listener.event = &Engine::AssetLibrary::Get().Load<Engine::Event<Payload...>>("Kwelo/Events/" + name);
        listener.responses.Add(listener, [this, name](const Payload&... payload) {
            Heard entry;
            entry.event = name;
            (Keep(entry, payload), ...);
            heard.push_back(entry);
        });
    }
    static void Keep(Heard& entry, const Kwelo::Ads::AdResult& result) { entry.result = result; }
    static void Keep(Heard& entry, const std::string& placement) { entry.placement = placement; }
    static void Keep(Heard& entry, const Engine::Vec2& size) { entry.size = size; }

    void Listen()
    {
        using Kwelo::Ads::AdResult;
        // Put together off the scene, since a listener starts to listen as soon as it is on.
        auto probe = std::make_unique<Engine::Object>("KweloProbe");
        for (const char* name : {"e_AppOpen_Unavailable", "e_AppOpen_ShowReady"})
            Watch<>(*probe, name);
        for (const char* name : {"e_Interstitial_Unavailable", "e_RewardedAd_Unavailable"})
            Watch<std::string>(*probe, name);
        Watch<Engine::Vec2>(*probe, "e_BannerResize");
        for (const char* name :
             {"e_AppOpen_LoadSuccess", "e_AppOpen_LoadFailed", "e_AppOpen_ShowSuccess", "e_AppOpen_ShowFailed",
              "e_Banner_LoadSuccess", "e_Banner_LoadFailed", "e_Interstitial_LoadSuccess", "e_Interstitial_LoadFailed",
              "e_Interstitial_ShowSuccess", "e_Interstitial_ShowFailed", "e_RewardedAd_LoadSuccess",
              "e_RewardedAd_LoadFailed", "e_RewardedAd_ShowSuccess", "e_RewardedAd_ShowFailed",
              "e_RewardedAd_ReceivedReward", "e_Mrec_LoadSuccess", "e_Mrec_LoadFailed", "e_AdRevenuePaid"})
            Watch<AdResult>(*probe, name);
        Engine::World::Get().GetScene().AddChild(std::move(probe));
    }

    std::mutex _logMutex;
    std::vector<std::string> _warnings;
    Headless _headless;
    Engine::TemporaryFolder _content;
    std::optional<Driver::Playtest> _game;
};

} // namespace Testing
