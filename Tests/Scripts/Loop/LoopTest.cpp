/*
 * Plays the whole game by touch, frame by frame, from the loading screen through wins, losses and
 * retries, while a local network serves advertisements or fails to. Start makes a fresh data
 * folder, picks the network's mode, writes the save and launches the game; after that the tests
 * press controls by name and let frames run. They judge the outcome from the live managers, from
 * shared variables, from the captured log and from the analytics file in the data folder. Start
 * has to come before any other helper, as these reach into the running game.
 */
#include "App/Settings.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/AimController.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/OldMonet/MediationAdsManager.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

using namespace Engine;
using Mode = Services::LocalAdNetwork::Mode;
using Json = nlohmann::json;

namespace {

// Turns seconds into frames in RunUntil and RunFor, and is also handed to the game, so that both
// agree on the length of a second.
constexpr int FramesPerSecond = 60;

/// The whole game from its loading scene, over the house advertisements, played by touch.
class Loop : public testing::Test {
protected:
    Loop()
    {
        // Keeps every log line for CountLog. The lock lets one thread append while another counts.
        Log::Redirect([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(_logMutex);
            _log.emplace_back(line);
        });
    }
    ~Loop() override
    {
        // The game goes first, while its network and the log handler still exist. The log is let
        // go last, because the handler holds a pointer to this fixture and must not outlive it.
        _game.reset();
        Services::Providers::Reset();
        Log::Redirect({});
    }

    /// From a save at `level`, so that the loading screen waits for an app-open advertisement as on any later run.
    void Start(Mode mode, const std::string& remoteConfig = {})
    {
        // Ends an earlier run before its folder is replaced on the next line, which matters to a
        // test that calls Start once per case.
        _game.reset();
        _data.emplace();
        // The mode is captured by value, since the factory may be called after Start has returned.
        Services::Providers::UseAds([mode] { return std::make_unique<Services::LocalAdNetwork>(mode); });
        // The save and the remote configuration must be on disk before the game is launched below.
        Driver::Playtest::SaveAtLevel(_data->GetPath(), 1);
        if (!remoteConfig.empty())
            std::ofstream(_data->GetPath() / "remote-config.json") << remoteConfig;
        RuntimeSettings settings = _headless.Settings();
        settings.dataFolder = _data->GetPath();
        _game.emplace(settings, FramesPerSecond, false);
        // Instance is tested first, because Levels() dereferences it and there is no manager
        // during the first frames. ASSERT macros only compile in functions that return void, hence
        // the helpers that return nothing.
        ASSERT_TRUE(RunUntil([] { return Managers::LevelManager::Instance && Levels().levelLoaded; }, 20));
    }

    /// At most `seconds` of the clock. False when it never came true.
    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        // The condition is asked before each frame, so one that already holds costs no frame; 5
        // seconds allow at most 300.
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            if (condition())
                return true;
            _game->RunFrames(1);
        }
        // Asked once more, as the last frame may have made it true.
        return condition();
    }
    // Fractions of a frame are cut off: 0.5 seconds are 30 frames.
    void RunFor(double seconds) { _game->RunFrames(int(seconds * FramesPerSecond)); }

    // The names of what can be pressed right now, in the order in which the driver finds them.
    static std::vector<std::string> Controls()
    {
        std::vector<std::string> names;
        for (const Driver::Control& control : Driver::Playtest::FindControls())
            names.push_back(control.name);
        return names;
    }
    static bool CanPress(const std::string& control) { return std::ranges::count(Controls(), control) > 0; }

    /// Waits for the control as a player would, and presses it.
    void Tap(const std::string& control)
    {
        ASSERT_TRUE(RunUntil([&] { return CanPress(control); }, 10)) << "no " << control << " to press";
        ASSERT_TRUE(_game->Tap(control));
    }

    // Leaves the game just after the win, before the win screen is awaited. A loss sets
    // finishLevel as well, so only the hero being alive proves that the bot has won.
    void PlayToWin()
    {
        Driver::Bot::CloseTutorialCard(*_game);
        ASSERT_TRUE(RunUntil(Driver::Bot::CanPlay, 5));
        Driver::Bot(*_game).Play(60);
        ASSERT_TRUE(Flow().finishLevel);
        ASSERT_FALSE(Levels().currentHero->isDead);
    }

    /// No level of the first map can kill the hero, so the test does.
    void Lose()
    {
        Driver::Bot::CloseTutorialCard(*_game);
        ASSERT_TRUE(RunUntil(Driver::Bot::CanPlay, 5));
        // Only after CanPlay, so that the death falls within a running attempt and is recorded as
        // its loss.
        Levels().currentHero->SetDead();
    }

    // Valid once Start has seen the managers; before that, Instance may be null.
    static Managers::GameManager& Flow() { return *Managers::GameManager::Instance; }
    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance; }
    static int Shared(const std::string& name)
    {
        return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name).Get();
    }
    static Services::LocalAdNetwork& Network()
    {
        // Casting to a reference throws std::bad_cast if another kind of network is in use, so a
        // test cannot go on with the wrong one.
        return dynamic_cast<Services::LocalAdNetwork&>(MediationAdsManager::Instance().GetNetwork());
    }

    /// The events written so far, in order, with their parameters.
    std::vector<Json> Events() const
    {
        std::vector<Json> events;
        std::ifstream file(_data->GetPath() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            // One JSON object per line. Only the name and the parameters are kept, so tests do not
            // depend on other fields.
            const Json event = Json::parse(line);
            events.push_back({{"event", event["event"]}, {"parameters", event["parameters"]}});
        }
        return events;
    }
    /// "level_start 1", "level_finish 1 win" and so on.
    std::vector<std::string> Levels(const std::vector<Json>& events) const
    {
        std::vector<std::string> levels;
        for (const Json& event : events) {
            const Json& with = event["parameters"];
            if (event["event"] == "level_start")
                levels.push_back(fmt::format("level_start {}", with["level"].get<int>()));
            else if (event["event"] == "level_finish")
                levels.push_back(
                    fmt::format("level_finish {} {}", with["level"].get<int>(), with["result"].get<std::string>()));
        }
        return levels;
    }
    // `with` names the parameters that must match, and an event may carry more. Asking for
    // {"result": "success"} therefore counts a show of any type. A parameter that the event lacks
    // is read as null and so does not equal the wanted value.
    static int Count(const std::vector<Json>& events, const std::string& name, const Json& with)
    {
        return int(std::ranges::count_if(events, [&](const Json& event) {
            if (event["event"] != name)
                return false;
            return std::ranges::all_of(with.items(), [&](const auto& item) {
                return event["parameters"].value(item.key(), Json()) == item.value();
            });
        }));
    }

    /// Lines of the log so far that hold `text`.
    int CountLog(std::string_view text)
    {
        const std::scoped_lock lock(_logMutex);
        // Counts lines, not hits: a line that holds the text twice counts once.
        return int(std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    std::mutex _logMutex;
    std::vector<std::string> _log;
    Testing::Headless _headless;
    std::optional<TemporaryFolder> _data; ///< A fresh one for each run.
    // Declared after the folder and the headless setup, so it is destroyed before them.
    std::optional<Driver::Playtest> _game;
};

TEST_F(Loop, AWinPaysOnTheWinScreenAndTheNextLevelFollows)
{
    Start(Mode::Ready);

    // The app-open advertisement comes up over "Main", holds game time still and keeps every press.
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 10));
    // Comparing the whole list shows that nothing beneath the advertisement can be pressed.
    EXPECT_EQ(Controls(), std::vector<std::string>{Driver::Playtest::AdClose});
    const double gameTime = Clock::Get().GetGameTime();
    const Vec2 middle = Vec2{Device::Get().GetScreenSize()} / 2.0f;
    _game->Press(middle);
    _game->Release();
    RunFor(1);
    // Exact equality is meant: a whole second of frames has run, and game time must not have moved
    // at all.
    EXPECT_EQ(Clock::Get().GetGameTime(), gameTime);
    // The press in the middle of the screen did not reach the home screen and start the level.
    EXPECT_FALSE(Flow().startLevel);
    Tap(Driver::Playtest::AdClose);
    EXPECT_EQ(Clock::Get().GetTimeScale(), 1);

    Tap("Home/Play");
    EXPECT_TRUE(Network().IsViewShown(Services::AdFormat::Banner));
    PlayToWin();
    // The save began at level 1, and the win alone moves it on, before the win screen is closed.
    EXPECT_EQ(Shared("game_CurrentLevelId"), 2);

    ASSERT_TRUE(RunUntil([] { return CanPress("Win/Close"); }, 10));
    EXPECT_TRUE(Network().IsViewShown(Services::AdFormat::MRec));
    EXPECT_FALSE(Network().IsViewShown(Services::AdFormat::Banner));
    // Read while the win screen is still open, because the 50 coins are paid on closing it.
    const int coins = Shared("game_Coins");
    Tap("Win/Close");
    EXPECT_EQ(Shared("game_Coins"), coins + 50);

    // Behind the overlay, the level that was preloaded comes in, and the home screen offers it.
    Tap("Home/Play");
    EXPECT_TRUE(Flow().startLevel);
    EXPECT_FALSE(Network().IsViewShown(Services::AdFormat::MRec));
    const std::vector<Json> events = Events();
    EXPECT_EQ(Levels(events), (std::vector<std::string>{"level_start 1", "level_finish 1 win", "level_start 2"}));
    EXPECT_EQ(Count(events, "ad_show", {{"ad_type", "app_open"}, {"result", "success"}}), 1);
    // Matches the value too, so a banner must have been reported as paid with exactly 0.
    EXPECT_GT(Count(events, "ad_paid", {{"ad_format", "banner"}, {"value", 0.0}}), 0);
    EXPECT_GT(Count(events, "ad_paid", {{"ad_format", "mrec"}}), 0);

    const std::string& key = Services::Providers::GetAdSettings().sdkKey;
    // Makes sure that a key of full length is searched for, so that the zero count below means
    // something.
    ASSERT_EQ(key.size(), App::AdSettings::KeyLength);
    EXPECT_EQ(CountLog(key), 0) << "the publisher's key is never logged";
    // The counterpart of the check above: the banner's setting is found, so the log was really
    // captured.
    EXPECT_GT(CountLog(Services::Providers::GetAdSettings().banner), 0);
}

TEST_F(Loop, ASecondLossOffersAReviveThatOnlyAWatchedAdvertisementPaysFor)
{
    // The configuration lets interstitials appear from level 1 on, the level on which this test
    // loses.
    Start(Mode::Ready, R"({"minLevelShowAd": 1})");
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 10));
    Tap(Driver::Playtest::AdClose);

    // No interstitial in the first 10 s after the network started.
    Tap("Home/Play");
    Lose();
    // Lets those 10 seconds pass, so that the retry may show its advertisement.
    RunFor(10);
    Tap("Lose/Retry");
    ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 1)) << "the retry's interstitial, from the configured level on";
    EXPECT_FALSE(CanPress("Home/Play"));
    Tap(Driver::Playtest::AdClose);

    Tap("Home/Play");
    Lose();
    ASSERT_TRUE(RunUntil([] { return CanPress("Lose/Revive"); }, 5));
    // The revive is offered first, and the plain retry is not there beside it.
    EXPECT_FALSE(CanPress("Lose/Retry"));

    // Closed before its countdown ends, the advertisement pays nothing, and the offer stands.
    Tap("Lose/Revive");
    ASSERT_TRUE(Driver::Playtest::IsAdUp());
    RunFor(1);
    Tap(Driver::Playtest::AdClose);
    RunFor(Services::LocalAdNetwork::LoadTime + 0.5); // A new one loads.
    EXPECT_TRUE(Levels().currentHero->isDead);
    EXPECT_TRUE(Flow().finishLevel);

    // Watched to the end, it revives the hero beneath it; the attempt goes on once it is closed.
    Tap("Lose/Revive");
    ASSERT_TRUE(Driver::Playtest::IsAdUp());
    // The reward has to arrive while game time stands still: the hero lives again before the clock
    // moves.
    const double gameTime = Clock::Get().GetGameTime();
    RunFor(Services::LocalAdNetwork::RewardCountdown + 0.5);
    EXPECT_EQ(Clock::Get().GetGameTime(), gameTime);
    EXPECT_FALSE(Levels().currentHero->isDead);
    EXPECT_FALSE(Flow().finishLevel);
    EXPECT_FALSE(Driver::Bot::CanPlay()) << "not until the advertisement is closed";
    Tap(Driver::Playtest::AdClose);
    EXPECT_FALSE(CanPress("Lose/Revive"));
    PlayToWin();

    const std::vector<Json> events = Events();
    // The revive starts no new attempt: the second one is lost and then won, with no level_start
    // between.
    EXPECT_EQ(Levels(events), (std::vector<std::string>{"level_start 1", "level_finish 1 lose", "level_start 1",
                                                        "level_finish 1 lose", "level_finish 1 win"}));
    EXPECT_EQ(Count(events, "ad_show", {{"ad_type", "inter"}, {"position", "retry"}, {"result", "success"}}), 1);
    // Two, although only one was watched to the end: success here means that it was shown, not
    // that it earned the reward. The count of paid events below follows the same rule.
    EXPECT_EQ(Count(events, "ad_show", {{"ad_type", "rewarded"}, {"position", "revive"}, {"result", "success"}}), 2);
    EXPECT_EQ(Count(events, "ad_paid", {{"ad_format", "rewarded"}, {"position", "revive"}}), 2);
}

TEST_F(Loop, EveryWayTheNetworkFailsLeavesTheGamePlayableAndIsReported)
{
    struct Case {
        const char* name;
        Mode mode;
        Json failure; ///< What analytics hears of it.
    };
    // Each case launches a new game in a new folder, so its events and coins start afresh. With no
    // fill or no connection the failure is reported on loading; when the display fails, it is
    // reported on showing.
    for (const Case& test : {
             Case{"no fill", Mode::NoFill, {{"event", "ad_load"}, {"reason", "Error 1: No fill"}}},
             Case{"offline", Mode::Offline, {{"event", "ad_load"}, {"reason", "Error 2: No internet connection"}}},
             Case{"display fails",
                  Mode::DisplayFails,
                  {{"event", "ad_show"}, {"reason", "Error 3: The advertisement could not be displayed"}}},
         }) {
        SCOPED_TRACE(test.name);
        Start(test.mode, R"({"minLevelShowAd": 1})");
        // The home screen appears without any advertisement being closed, so the loading screen
        // does not wait for one forever.
        ASSERT_TRUE(RunUntil([] { return CanPress("Home/Play"); }, 10));

        Tap("Home/Play");
        PlayToWin();
        // Asks for the rewarded advertisement, which cannot come up; the win screen has to stay
        // usable, as the next tap closes it.
        Tap("Win/Earn");
        RunFor(1);
        EXPECT_FALSE(Driver::Playtest::IsAdUp());
        Tap("Win/Close");

        // Level 2: the interstitial of the retry is missing or fails, and the retry goes on regardless.
        Tap("Home/Play");
        Lose();
        RunFor(10);
        Tap("Lose/Retry");
        Tap("Home/Play");
        Lose();
        Tap("Lose/Revive");
        RunFor(1);
        EXPECT_FALSE(Driver::Playtest::IsAdUp());
        // An advertisement that never showed must not revive him.
        EXPECT_TRUE(Levels().currentHero->isDead);
        // Turning the offer down is the way on from here, and it leads back to the home screen.
        Tap("Lose/NoThanks");
        Tap("Home/Play");
        EXPECT_TRUE(Flow().startLevel);

        const std::vector<Json> events = Events();
        EXPECT_EQ(Levels(events), (std::vector<std::string>{"level_start 1", "level_finish 1 win", "level_start 2",
                                                            "level_finish 2 lose", "level_start 2",
                                                            "level_finish 2 lose", "level_start 2"}));
        // At least one, as the same failure may be reported for several formats or attempts.
        EXPECT_GT(Count(events, test.failure["event"], {{"result", "failed"}, {"reason", test.failure["reason"]}}), 0);
        EXPECT_EQ(Count(events, "ad_show", {{"result", "success"}}), 0);
        // The exact sum shows that the win was paid but that the failed Win/Earn added nothing.
        EXPECT_EQ(Shared("game_Coins"), 1050);
    }
}

} // namespace
