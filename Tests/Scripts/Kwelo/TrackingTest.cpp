/*
 * Runs the game from its loading scene on the fixture's fixed clock, then reads back what it left
 * behind: the lines of two analytics streams, the logged warnings, and the values held by
 * configuration assets. Whatever a run has to find, such as remote-config.json or the placed ads
 * template, is written before Start, because Start builds the game anew. The level events are
 * compared as text, so the order of their parameters counts as well as their values.
 */
#include "Engine/Scene/Variable.h"
#include "Tests/Scripts/Kwelo/Kwelo.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Testing::KweloGame;

namespace {

class Tracking : public KweloGame {
protected:
    /// Plays the level from the home screen and loses it.
    void PlayAndLose()
    {
        // The tap is itself the condition, so it is tried again on each frame until the button
        // takes it.
        ASSERT_TRUE(RunUntil([&] { return Game().Tap("Home/Play"); }, 10));
        ASSERT_TRUE(Flow().startLevel);
        // The expected "duration":1 rests on this wait, so a change to one calls for a look at the
        // other.
        RunFor(1.5);
        Levels().currentHero->SetDead();
        ASSERT_TRUE(RunUntil([] { return Flow().finishLevel; }, 2));
    }

    static std::vector<std::string> LevelEvents(const std::vector<Json>& events)
    {
        // Events of other kinds are dropped, which lets a stream that also carries them be
        // compared with one that does not.
        std::vector<std::string> lines;
        for (const Json& event : events) {
            const Json& with = event["parameters"];
            if (event["event"] == "level_start")
                lines.push_back(fmt::format("level_start {}", with.dump()));
            else if (event["event"] == "level_finish")
                lines.push_back(fmt::format("level_finish {}", with.dump()));
        }
        return lines;
    }

    static int MinLevel()
    {
        return Engine::AssetLibrary::Get()
            .Load<Engine::Variable<int>>("Kwelo/Variables/remoteConfig_MinLevelShowAds")
            .Get();
    }
    static std::vector<int> RateLevels()
    {
        return Engine::AssetLibrary::Get()
            .Load<Engine::IntCollection>("Kwelo/Variables/remoteConfig_ShowRateLevels")
            .values;
    }
};

TEST_F(Tracking, EachAttemptIsCountedOnceInEachStream)
{
    Start(Mode::NoFill);
    PlayAndLose();

    // The game's own stream and the event-driven one each have the attempt once, with the same figures.
    const std::vector<Json> own = Stream("analytics.jsonl");
    const std::vector<Json> events = Stream("analytics-events.jsonl");
    // ElementsAre asks for exactly these two in this order, so a second copy of either event fails
    // here.
    EXPECT_THAT(LevelEvents(events),
                ElementsAre(R"(level_start {"level":3})", R"(level_finish {"level":3,"duration":1,"result":"lose"})"));
    EXPECT_EQ(LevelEvents(own), LevelEvents(events));
    // With no event-driven ad manager in the shipped scenes, its stream has nothing of ads.
    EXPECT_EQ(events.size(), 2u);
    // CountWarnings matches the whole line, so any change of wording makes this count 0.
    EXPECT_EQ(CountWarnings("LogEventLevelStarted: level=3"), 2);
    EXPECT_EQ(CountWarnings("LogEventLevelCompleted: level=3, duration=1, result=lose"), 2);
}

TEST_F(Tracking, FetchedValuesAreWrittenIntoTheirAssetsForThisRunOnly)
{
    struct Case {
        const char* name;
        std::string file; ///< remote-config.json, or nothing.
        float interval;
        int minLevel;
        std::vector<int> rateLevels;
    };
    // In the first row the empty piece and the "x" are dropped and the space before 28 is
    // accepted, so "8||19|x| 28" gives 8, 19 and 28. An empty list is a real value that clears the
    // asset, while a wrong kind or an unreadable file leaves 30, 4 and the three levels.
    for (const Case& test : std::vector<Case>{
             {"fetched",
              R"({"interstitialAd_Interval": 40, "minLevelShowAd": 6, "showRateLevelData": "8||19|x| 28"})",
              40,
              6,
              {8, 19, 28}},
             {"an empty list", R"({"showRateLevelData": ""})", 30, 4, {}},
             {"a value of the wrong kind stays",
              R"({"interstitialAd_Interval": "soon", "minLevelShowAd": 2.5})",
              30,
              4,
              {8, 19, 28}},
             {"a damaged file fails the fetch", "{", 30, 4, {8, 19, 28}},
             {"nothing to fetch keeps the assets' own", "", 30, 4, {8, 19, 28}},
         }) {
        SCOPED_TRACE(test.name);
        // The data folder lasts for the whole test, so the file of the case before would otherwise
        // be fetched again.
        std::filesystem::remove(Data() / "remote-config.json");
        if (!test.file.empty())
            std::ofstream(Data() / "remote-config.json") << test.file;
        // Start drops the last game before making the next. The later rows expect 30 and 4 again,
        // which shows that the first row's 40 and 6 did not outlive their run.
        Start(Mode::NoFill);
        RunFor(1);
        EXPECT_EQ(Config().intervalBetweenAds, test.interval);
        EXPECT_EQ(MinLevel(), test.minLevel);
        EXPECT_EQ(RateLevels(), test.rateLevels);
    }
}

TEST_F(Tracking, AFetchedIntervalIsTheNextBlockOfTheAdManager)
{
    std::ofstream(Data() / "remote-config.json") << R"({"interstitialAd_Interval": 40})";
    PlaceAdsTemplate();
    Start(Mode::Ready);
    ASSERT_EQ(Config().intervalBetweenAds, 40);
    ASSERT_TRUE(RunUntilHeard("e_Interstitial_LoadSuccess"));

    Ads().ShowInterstitial("next_level");
    Network().Close();
    // The count is over the whole run: one load before the first show, and one more after the ad
    // is closed.
    ASSERT_TRUE(RunUntilHeard("e_Interstitial_LoadSuccess", 2));
    RunFor(38);
    Ads().ShowInterstitial("next_level");
    EXPECT_EQ(Count("e_Interstitial_Unavailable"), 1);
    // The two waits add up to 40.1 seconds, just past the fetched 40, whereas the request after 38
    // was still refused.
    RunFor(2.1);
    Ads().ShowInterstitial("next_level");
    EXPECT_EQ(Network().GetFullScreen(), Services::AdFormat::Interstitial);
}

} // namespace
