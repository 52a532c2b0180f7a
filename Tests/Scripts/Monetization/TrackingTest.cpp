/*
 * Checks what reaches analytics and how the remote configuration takes in its values. The tracking
 * tests make a call on the analytics controller, then compare the recorded event and the last
 * warning in the log with the expected text. The configuration tests write JSON files into the
 * data folder, fetch, and read the static values of the controller. Because those values outlive a
 * run, a test that starts a second run restores the defaults in between, so that what it then
 * reads can only have come from the files.
 */
#include "Tests/Scripts/Monetization/MonetizationFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Services;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Monetization;

namespace {

// Flattens the parameters into one string, so that names, values and order are compared together.
// Each one ends in a space, the last included: a level of 3 gives "level=3 ", and an empty text
// gives "reason= ". A parameter without a value reads "none", which keeps it apart from an empty
// one.
std::string Show(const std::vector<Parameter>& parameters)
{
    std::string text;
    for (const Parameter& parameter : parameters) {
        text += parameter.name + '=';
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    text += "none";
                else
                    text += fmt::format("{}", value);
            },
            parameter.value);
        text += ' ';
    }
    return text;
}

class Tracking : public Monetization {
protected:
    // The controller is created after the run has started and is then given one frame, after which
    // the tests expect it to be ready.
    AnalyticsController& Analytics()
    {
        Run();
        AnalyticsController& analytics = AnalyticsController::Instance();
        RunFrames(1);
        return analytics;
    }
};

TEST_F(Tracking, EachCallSendsItsEventWithItsParametersInOrder)
{
    AnalyticsController& analytics = Analytics();
    ASSERT_TRUE(analytics.IsReady());
    struct Case {
        std::function<void()> call;
        std::string event;
        std::string parameters;
        std::string warning;
    };
    // The rows pin down the conversions. A duration is cut, not rounded, in the event (12.9
    // becomes 12) but stays whole in the warning. The sign of a resource amount picks the event:
    // -1000 is sent as currency_lose with amount 1000, while 0 still counts as a gain. The result
    // of a level may be a bool or a text, and true is sent as "win".
    for (const auto& [call, event, parameters, warning] : std::vector<Case>{
             {[&] { analytics.LogEventLevelStarted(3); }, "level_start", "level=3 ", "LogEventLevelStarted: level=3"},
             {[&] { analytics.LogEventLevelCompleted(7, 12.9f, true); }, "level_finish",
              "level=7 duration=12 result=win ", "LogEventLevelCompleted: level=7, duration=12.9, result=win"},
             {[&] { analytics.LogEventLevelCompleted(7, 3.5f, "lose"); }, "level_finish",
              "level=7 duration=3 result=lose ", "LogEventLevelCompleted: level=7, duration=3.5, result=lose"},
             {[&] { analytics.LogResource(0, "level"); }, "currency_gain", "amount=0 name=coin reason=level ",
              "LogResource: amount=0, reason=level"},
             {[&] { analytics.LogResource(-1000, "unlock_skin_3"); }, "currency_lose",
              "amount=1000 name=coin reason=unlock_skin_3 ", "LogResource: amount=-1000, reason=unlock_skin_3"},
             {[&] { analytics.LogLoadAdsFailed("inter", "u", "retry", "Error 2: No fill"); }, "ad_load",
              "ad_type=inter ad_unit_id=u position=retry result=failed reason=Error 2: No fill ",
              "LogLoadAdsFailed: adType=inter, adUnitId=u, position=retry, reason=Error 2: No fill"},
             {[&] { analytics.LogShowAdsSuccess("app_open", "u", ""); }, "ad_show",
              "ad_type=app_open ad_unit_id=u position= result=success reason= ",
              "LogShowAdsSuccess: adType=app_open, adUnitId=u, position="},
             {[&] { analytics.LogEventAdsRevenue(std::nullopt, "u", "House", "banner", 0, "usd"); }, "ad_paid",
              "position=none ad_unit=u ad_format=banner ad_network=House currency=usd value=0 ", ""},
             {[&] { analytics.LogEvent("ad_failed_interval"); }, "ad_failed_interval", "", ""},
         }) {
        SCOPED_TRACE(event);
        // Cleared for each row, because the checks below expect exactly one event, at index 0.
        events.clear();
        // The log keeps growing over the rows, so a row without a warning is checked by the count
        // staying the same.
        const std::size_t warnings = LogLines(Engine::Log::Level::Warning).size();
        call();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, event);
        EXPECT_EQ(Show(events[0].parameters), parameters);
        const auto lines = LogLines(Engine::Log::Level::Warning);
        if (warning.empty())
            EXPECT_EQ(lines.size(), warnings);
        else
            EXPECT_EQ(lines.back(), warning);
    }
}

TEST_F(Tracking, NothingIsSentOrKeptUntilTheServiceIsReady)
{
    // Has to be set before the controller is first asked for, since the analytics factory reads it
    // when it runs.
    analyticsStatus = DependencyStatus::UnavailableMissing;
    Run();
    AnalyticsController& analytics = AnalyticsController::Instance();
    int readyNotices = 0;
    analytics.OnAnalyticsReady.Subscribe([&] { ++readyNotices; });
    // A call made before the check has answered is refused, not queued: the event list is still
    // empty two frames later.
    EXPECT_FALSE(analytics.LogEvent("early"));
    analytics.LogEventLevelStarted(1);
    RunFrames(2);

    EXPECT_FALSE(analytics.IsReady());
    EXPECT_FALSE(analytics.LogEvent("late"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(readyNotices, 0);
    EXPECT_THAT(LogLines(Engine::Log::Level::Error),
                ElementsAre("Could not resolve all analytics dependencies: UnavailableMissing"));
}

class RemoteConfig : public Monetization {
protected:
    // Opening the stream empties a file that is already there, so a second write replaces the
    // first.
    void Write(const std::string& name, const std::string& text) { std::ofstream(DataFolder() / name) << text; }

    /// Analytics ready, then the configuration fetched; gives the outcome.
    std::optional<bool> Fetch()
    {
        Run();
        RemoteConfigController& config = RemoteConfigController::Instance();
        // Stays empty if the callback never comes, so a fetch that gives no answer differs from
        // one that fails.
        std::optional<bool> outcome;
        // Set before Initialize, so that even an immediate answer would be caught.
        config.OnFetchCompleted = [&outcome](bool success) { outcome = success; };
        config.Initialize();
        RunFrames(2);
        return outcome;
    }
};

TEST_F(RemoteConfig, ValuesOfTheWrongKindOrOutOfRangeAreIgnoredAndTheEarlierOnesStay)
{
    // Each entry is judged by itself, and a bad one does not fail the fetch. A quoted "5" is no
    // number, 1e39 is beyond the largest float of about 3.4e38, 4.5 is no whole level, and 5 is no
    // text. By contrast -3 is accepted, as the sign is not checked, and the twenty nines fit a
    // float as 1e20 although they overflow a 64-bit integer.
    Write("remote-config.json", R"({
        "interstitialAd_Interval": "5",
        "interstitialAdRewarded_Interval": 12,
        "interstitialAd_MinReloadFailedDelay": 1e39,
        "interstitialAd_MaxReloadFailedDelay": 64.5,
        "rewardedAd_MinReloadFailedDelay": -3,
        "rewardedAd_MaxReloadFailedDelay": 99999999999999999999,
        "minLevelShowAd": 4.5,
        "showRateLevelData": 5
    })");
    EXPECT_EQ(Fetch(), true);

    EXPECT_EQ(RemoteConfigController::interstitialAd_Interval, 25);
    EXPECT_EQ(RemoteConfigController::interstitialAdRewarded_Interval, 12);
    EXPECT_EQ(RemoteConfigController::interstitialAd_MinReloadFailedDelay, 2);
    EXPECT_EQ(RemoteConfigController::interstitialAd_MaxReloadFailedDelay, 64.5f);
    EXPECT_EQ(RemoteConfigController::rewardedAd_MinReloadFailedDelay, -3);
    EXPECT_EQ(RemoteConfigController::rewardedAd_MaxReloadFailedDelay, 1e20f);
    EXPECT_EQ(RemoteConfigController::minLevelShowAd, 4);
    EXPECT_EQ(RemoteConfigController::showRateLevelData, "8|19|28");
    EXPECT_THAT(RemoteConfigController::showRateLevels, ElementsAre(8, 19, 28));
    const std::string log = WholeLog();
    // The four refused entries have to appear in the log with the value that was received.
    for (const char* key : {"interstitialAd_Interval = \"5\"", "interstitialAd_MinReloadFailedDelay = 1e+39",
                            "minLevelShowAd = 4.5", "showRateLevelData = 5"})
        EXPECT_THAT(log, HasSubstr(key));

    // Minutes of minimum against a maximum of seconds still give the back-off an answer.
    EXPECT_EQ(MediationAdsManager::ReloadDelay(1, RemoteConfigController::interstitialAd_MinReloadFailedDelay,
                                               RemoteConfigController::interstitialAd_MaxReloadFailedDelay),
              2);
}

TEST_F(RemoteConfig, FetchedValuesAreCachedAndInForceFromTheStartOfTheNextRun)
{
    // The list is parsed piece by piece, and a bad piece costs only itself. The blank, the "x" and
    // 99999999999, which is too large for a 32-bit int, are dropped, while a leading space or plus
    // sign is accepted. That leaves 8, 19, 28, 5 and -2.
    Write("remote-config.json", R"({"minLevelShowAd": 9, "showRateLevelData": "8| |19|x| 28|+5|-2|99999999999"})");
    EXPECT_EQ(Fetch(), true);
    EXPECT_EQ(RemoteConfigController::minLevelShowAd, 9);
    EXPECT_THAT(RemoteConfigController::showRateLevels, ElementsAre(8, 19, 28, 5, -2));

    EndRun();
    // Without this the 9 would simply survive in the static value, and the test would prove
    // nothing about the cache.
    RemoteConfigController::RestoreDefaults();
    Write("remote-config.json", "{damaged");
    EXPECT_EQ(Fetch(), false);
    EXPECT_EQ(RemoteConfigController::minLevelShowAd, 9) << "from the cache";
    EXPECT_THAT(LogLines(Engine::Log::Level::Info), Contains(HasSubstr("Fetch failed for unknown reason")));
}

TEST_F(RemoteConfig, ADamagedOrWronglyTypedCacheGivesTheDefaults)
{
    // The first cache lacks its closing brace and cannot be parsed at all. The second is valid
    // JSON in which each value is of the wrong kind.
    for (const char* preferences :
         {"{\"minLevelShowAd\": 9",
          R"({"minLevelShowAd": "nine", "interstitialAd_Interval": [1], "showRateLevelData": 3})"}) {
        SCOPED_TRACE(preferences);
        EndRun();
        RemoteConfigController::RestoreDefaults();
        Write("preferences.json", preferences);
        std::filesystem::remove(DataFolder() / "remote-config.json");
        // An array is valid JSON but no set of named values, so the fetch fails and no fetched
        // value can hide what the cache gave.
        Write("remote-config.json", "[]");
        EXPECT_EQ(Fetch(), false);
        EXPECT_EQ(RemoteConfigController::minLevelShowAd, 4);
        EXPECT_EQ(RemoteConfigController::interstitialAd_Interval, 25);
        EXPECT_EQ(RemoteConfigController::showRateLevelData, "8|19|28");
    }
    EXPECT_THAT(WholeLog(), HasSubstr("the cached minLevelShowAd is not of its kind, so it stays 4"));
}

} // namespace
