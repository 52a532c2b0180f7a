/*
 * Runs the game's advertisements against a local network in several modes and checks the events
 * heard, the analytics lines written and the game's answer to them. StartLoaded starts the game in
 * a mode and waits for the first loads; the tests then make requests through Ads, close what is on
 * screen through Network, and read the outcome with Last, Count or AdLines. Shows and loads report
 * only after some time has run, so a RunFor or RunUntilHeard stands between a request and its
 * check. Changes to content files have to be written before the start.
 */
#include "Engine/Scene/Variable.h"
#include "Tests/Scripts/Kwelo/Kwelo.h"

#include <gmock/gmock.h>

using Kwelo::Ads::AdResult;
using Services::AdFormat;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using Testing::KweloGame;
using ::testing::Not;

namespace {

class AdsTemplate : public KweloGame {
protected:
    // googletest makes a new fixture for each test, so the advertising content is in place before
    // the test's body can start the game.
    AdsTemplate() { PlaceAdsTemplate(); }

    /// Started, with every format's first load answered.
    void StartLoaded(Mode mode)
    {
        Start(mode);
        // The rewarded ad is taken to be the last to answer, so waiting for it waits for the other
        // formats too. With DisplayFails the loads themselves succeed and only the showing goes
        // wrong.
        const char* last =
            mode == Mode::Ready || mode == Mode::DisplayFails ? "e_RewardedAd_LoadSuccess" : "e_RewardedAd_LoadFailed";
        // A failed ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_TRUE(RunUntilHeard(last));
        RunFor(0.1);
    }

    /// Plays the level from the home screen and loses it.
    void LoseAttempt()
    {
        // The tap is itself the condition, tried again until the button takes it or 10 s are up.
        ASSERT_TRUE(RunUntil([&] { return Game().Tap("Home/Play"); }, 10));
        RunFor(1);
        Levels().currentHero->SetDead();
        ASSERT_TRUE(RunUntil([] { return Flow().finishLevel; }, 2));
        RunFor(1);
    }

    // Arguments left out stay nullopt, so a test spells out what the event should carry and, by
    // omission, what it should not.
    static AdResult Result(const char* format, const char* unit, std::optional<std::string> network,
                           std::optional<std::string> placement = std::nullopt,
                           std::optional<std::string> code = std::nullopt,
                           std::optional<std::string> message = std::nullopt)
    {
        AdResult result;
        result.adFormat = format;
        result.adUnitId = unit;
        result.networkName = std::move(network);
        result.placement = std::move(placement);
        result.errorCode = std::move(code);
        result.errorMessage = std::move(message);
        return result;
    }

    /// "ad_load inter failed NoFill No fill" and so on, from the event-driven stream.
    std::vector<std::string> AdLines() const
    {
        std::vector<std::string> lines;
        for (const Json& event : Stream("analytics-events.jsonl")) {
            const Json& with = event["parameters"];
            if (event["event"] != "ad_load" && event["event"] != "ad_show")
                continue;
            std::string line = fmt::format("{} {} {}", event["event"].get<std::string>(),
                                           with["ad_type"].get<std::string>(), with["result"].get<std::string>());
            // The position key has to be present, with null where there is no placement, while the
            // reason may be missing altogether; hence the two different checks. A show with a
            // placement reads "ad_show inter success @retry".
            if (!with["position"].is_null())
                line += " @" + with["position"].get<std::string>();
            if (with.contains("reason"))
                line += " (" + with["reason"].get<std::string>() + ")";
            lines.push_back(line);
        }
        return lines;
    }

    // The unit ids that reported results have to carry. The banner's is also the bannerId that the
    // last test alters in AdConfig.yaml.
    static constexpr const char* AppOpen = "f6cde2492bbbe119";
    static constexpr const char* Banner = "fafab2ad32caf456";
    static constexpr const char* Interstitial = "b131455d00ed214d";
    static constexpr const char* Rewarded = "0d4eb163f0ecbe55";
    static constexpr const char* MRec = "ccc92315c9b881ab";
};

TEST_F(AdsTemplate, EveryFormatReportsItsLoadInEachModeOfTheNetwork)
{
    struct Case {
        const char* name;
        Mode mode;
        const char* code; ///< None when the loads succeed.
        const char* message;
    };
    for (const auto& [name, mode, code, message] : {
             Case{"ready", Mode::Ready, nullptr, nullptr},
             Case{"no fill", Mode::NoFill, "NoFill", "No fill"},
             Case{"offline", Mode::Offline, "NoNetwork", "No internet connection"},
         }) {
        SCOPED_TRACE(name);
        // All three rounds share one fixture, so both records are emptied first. Without this the
        // successes of the ready round would upset the zero counts of the next.
        heard.clear();
        std::filesystem::remove(Data() / "analytics-events.jsonl");
        StartLoaded(mode);
        for (const auto& [format, unit, prefix] :
             {std::tuple{"app_open", AppOpen, "e_AppOpen"}, std::tuple{"banner", Banner, "e_Banner"},
              std::tuple{"inter", Interstitial, "e_Interstitial"}, std::tuple{"mrec", MRec, "e_Mrec"},
              std::tuple{"rewarded", Rewarded, "e_RewardedAd"}}) {
            SCOPED_TRACE(format);
            if (code) {
                EXPECT_EQ(Last(std::string(prefix) + "_LoadFailed").result,
                          Result(format, unit, std::nullopt, std::nullopt, code, message));
                EXPECT_EQ(Count(std::string(prefix) + "_LoadSuccess"), 0);
                EXPECT_THAT(AdLines(), Contains(fmt::format("ad_load {} failed ({} {})", format, code, message)));
            } else {
                EXPECT_EQ(Last(std::string(prefix) + "_LoadSuccess").result, Result(format, unit, "House"));
                EXPECT_THAT(AdLines(), Contains(fmt::format("ad_load {} success", format)));
            }
        }
        // The banner's height comes just before its load, and only with it.
        if (code) {
            EXPECT_EQ(Count("e_BannerResize"), 0);
        } else {
            const auto resize = std::ranges::find(heard, "e_BannerResize", &Testing::Heard::event);
            ASSERT_NE(resize, heard.end());
            EXPECT_EQ(resize->size, Engine::Vec2(0, Services::LocalAdNetwork::BannerHeight));
            // The load has to be the very next event after the first resize, which is what "just
            // before" means here.
            EXPECT_EQ((resize + 1)->event, "e_Banner_LoadSuccess");
        }
    }
}

TEST_F(AdsTemplate, FullScreenAdsReportTheirShowsAndTheirPlacements)
{
    StartLoaded(Mode::Ready);

    // Marks where the list stands now, so that only events from the show onwards are looked at.
    const std::size_t before = heard.size();
    Ads().ShowAppOpen();
    EXPECT_EQ(Network().GetFullScreen(), AdFormat::AppOpen);
    RunFor(0.1);
    Network().Close();
    RunFor(0.1);
    EXPECT_THAT(HeardSince(before), IsSupersetOf({"e_AppOpen_ShowReady", "e_AdRevenuePaid", "e_AppOpen_ShowSuccess"}));
    // The close of an app-open ad names no network, so the network is checked on the revenue event
    // instead.
    EXPECT_EQ(Last("e_AppOpen_ShowSuccess").result, Result("app_open", AppOpen, std::nullopt));
    EXPECT_TRUE(std::ranges::any_of(heard, [](const Testing::Heard& entry) {
        return entry.event == "e_AdRevenuePaid" && entry.result->adFormat == "app_open" &&
               entry.result->adUnitId == AppOpen && entry.result->networkName == "House";
    }));

    // In the interval after it, app-open ads and interstitials wait; a rewarded ad that the player asks for does not.
    Ads().ShowAppOpen();
    Ads().ShowInterstitial("home");
    // No time has run since the two calls: a refusal is reported within the request itself.
    EXPECT_EQ(Count("e_AppOpen_Unavailable"), 1);
    EXPECT_EQ(Last("e_Interstitial_Unavailable").placement, "home");
    Ads().ShowRewardedAd("revive");
    EXPECT_EQ(Network().GetFullScreen(), AdFormat::Rewarded);
    ASSERT_TRUE(RunUntilHeard("e_RewardedAd_ReceivedReward", 1, 6));
    // The reward comes while the ad is still on screen and names no placement; the event for the
    // close, checked next, does name it.
    EXPECT_EQ(Last("e_RewardedAd_ReceivedReward").result, Result("rewarded", Rewarded, "House"));
    Network().Close();
    RunFor(0.1);
    EXPECT_EQ(Last("e_RewardedAd_ShowSuccess").result, Result("rewarded", Rewarded, "House", "revive"));

    // Two closes 5 s apart: interstitials wait for a whole interval after the second.
    RunFor(Config().intervalBetweenAds - 0.5);
    // With the 0.1 s run after the close, this request falls 0.4 s before the interval ends and is
    // refused, the second refusal after the one above. The next comes 0.6 s after the end and is
    // shown.
    Ads().ShowInterstitial("home");
    EXPECT_EQ(Count("e_Interstitial_Unavailable"), 2);
    RunFor(1);
    Ads().ShowInterstitial("retry");
    EXPECT_EQ(Network().GetFullScreen(), AdFormat::Interstitial);
    Network().Close();
    RunFor(0.1);
    EXPECT_EQ(Last("e_Interstitial_ShowSuccess").result, Result("inter", Interstitial, "House", "retry"));
    EXPECT_THAT(AdLines(), IsSupersetOf({"ad_show app_open success", "ad_show rewarded success @revive",
                                         "ad_show inter success @retry"}));
    // A refused request loads nothing on its account, and every close loads its format again.
    ASSERT_TRUE(RunUntilHeard("e_Interstitial_LoadSuccess", 2, 3));
}

TEST_F(AdsTemplate, ADisplayThatFailsIsReportedAndTheBannerComesBack)
{
    StartLoaded(Mode::DisplayFails);
    Ads().ShowRewardedAd("earn_coins");
    Ads().ShowInterstitial("next_level");
    Ads().ShowAppOpen();
    RunFor(0.1);
    EXPECT_EQ(Last("e_RewardedAd_ShowFailed").result,
              Result("rewarded", Rewarded, std::nullopt, "earn_coins", "DisplayFailed",
                     "The advertisement could not be displayed"));
    EXPECT_EQ(Last("e_Interstitial_ShowFailed").result->placement, "next_level");
    // Being ready is reported before the display is tried, so it is heard even though the display
    // then fails.
    EXPECT_EQ(Count("e_AppOpen_ShowReady"), 1);
    // Unlike the rewarded ad's failure, this one carries no error code and no message.
    EXPECT_EQ(Last("e_AppOpen_ShowFailed").result, Result("app_open", AppOpen, std::nullopt));
    EXPECT_THAT(AdLines(), IsSupersetOf({"ad_show rewarded failed @earn_coins (DisplayFailed The advertisement could "
                                         "not be displayed)"}));
    // A failure blocks nothing: the next interstitial is shown (and fails) as soon as it has loaded again.
    ASSERT_TRUE(RunUntilHeard("e_Interstitial_LoadSuccess", 2, 3));
    Ads().ShowInterstitial("retry");
    RunFor(0.1);
    EXPECT_EQ(Last("e_Interstitial_ShowFailed").result->placement, "retry");
    EXPECT_TRUE(Network().IsViewShown(AdFormat::Banner));
    EXPECT_FALSE(Network().IsViewShown(AdFormat::MRec));
}

TEST_F(AdsTemplate, NothingReadyIsReportedAsUnavailableAndTheGameGoesOn)
{
    StartLoaded(Mode::NoFill);
    Ads().ShowRewardedAd("revive");
    Ads().ShowInterstitial("home");
    Ads().ShowAppOpen();
    EXPECT_EQ(Last("e_RewardedAd_Unavailable").placement, "revive");
    EXPECT_EQ(Last("e_Interstitial_Unavailable").placement, "home");
    EXPECT_EQ(Count("e_AppOpen_Unavailable"), 1);
    EXPECT_EQ(Count("e_AppOpen_ShowReady"), 0);

    // The game flow answers a "retry" that has no interstitial by retrying at once.
    LoseAttempt();
    // LoseAttempt has left the level finished and the hero dead, so finding neither afterwards
    // shows that a new attempt has begun.
    Ads().ShowInterstitial("retry");
    RunFor(0.5);
    EXPECT_FALSE(Flow().finishLevel);
    EXPECT_FALSE(Levels().currentHero->isDead);
}

TEST_F(AdsTemplate, FailedLoadsAreRetriedUpToTheCapAndThenDropped)
{
    // The retries fall due at 2, then 4 s of game time after each failure, and each load takes 1.5 s.
    std::string config = Engine::ReadFile(Content() / "Kwelo/AdConfig.yaml");
    const std::string cap = "maxRetryCount: 999999";
    // If the setting were not found in the file, find would give npos and replace would throw, so
    // a changed default stops the test here and cannot slip by with the old cap.
    config.replace(config.find(cap), cap.size(), "maxRetryCount: 2");
    Engine::ReplaceFile(Content() / "Kwelo/AdConfig.yaml", config);

    StartLoaded(Mode::NoFill);
    // The first failure comes at 1.5 s; 2 s of waiting and 1.5 s of loading put the second at 5 s,
    // about 3.4 s after StartLoaded returns.
    ASSERT_TRUE(RunUntilHeard("e_Interstitial_LoadFailed", 2, 5));
    // A third failure would come 4 + 1.5 = 5.5 s after the second, so 10 s without one show that
    // the retries have ended. The cap of 2 therefore counts the first load as well.
    RunFor(10);
    EXPECT_EQ(Count("e_Interstitial_LoadFailed"), 2);
    EXPECT_EQ(Count("e_RewardedAd_LoadFailed"), 2);
    EXPECT_EQ(Count("e_AppOpen_LoadFailed"), 2);
    // The banner and the rectangle are never retried; their one failure is reported.
    EXPECT_EQ(Count("e_Banner_LoadFailed"), 1);
    EXPECT_EQ(Count("e_Mrec_LoadFailed"), 1);
}

TEST_F(AdsTemplate, TheBannerTakesAFreshAdvertisementEveryRefreshAndTheRectangleKeepsItsOwn)
{
    StartLoaded(Mode::Ready);
    Ads().ShowBanner();
    RunFor(0.1);
    // Counted once the banner is in view, so its first impression is already included and the
    // later difference belongs to the refresh.
    const int revenue = Count("e_AdRevenuePaid");
    // Time for one refresh and its load, with half a second over. The exact counts below rely on
    // no second refresh being completed in this run.
    RunFor(Services::LocalAdNetwork::RefreshTime + Services::LocalAdNetwork::LoadTime + 0.5);
    EXPECT_EQ(Count("e_Banner_LoadSuccess"), 2);
    EXPECT_EQ(Count("e_BannerResize"), 2);
    EXPECT_EQ(Count("e_Mrec_LoadSuccess"), 1);
    // The fresh one in view is an impression of its own.
    EXPECT_EQ(Count("e_AdRevenuePaid"), revenue + 1);
    EXPECT_THAT(AdLines(), Contains("ad_load banner success"));
}

TEST_F(AdsTemplate, ARewardedAdClosedEarlyPaysNothing)
{
    StartLoaded(Mode::Ready);
    LoseAttempt();
    // Read after the loss and just before the ad, so a difference at the end could only come from
    // the ad.
    const int coins = Engine::AssetLibrary::Get().Load<Engine::Variable<int>>("Variables/game_Coins").Get();

    Ads().ShowRewardedAd("revive");
    ASSERT_EQ(Network().GetFullScreen(), AdFormat::Rewarded);
    // Closed after one second, before the reward has been earned.
    RunFor(1);
    Network().Close();
    // Gives a payment or a revival that should not happen the time to show itself.
    RunFor(1);
    // It still reports its close, with its placement, but nothing that pays answers that.
    EXPECT_EQ(Last("e_RewardedAd_ShowSuccess").result->placement, "revive");
    EXPECT_EQ(Count("e_RewardedAd_ReceivedReward"), 0);
    EXPECT_TRUE(Levels().currentHero->isDead);
    EXPECT_EQ(Engine::AssetLibrary::Get().Load<Engine::Variable<int>>("Variables/game_Coins").Get(), coins);
}

TEST_F(AdsTemplate, ContentThatLeavesAnEventOutOrMisspellsTheKeyIsRefused)
{
    const std::string key = "4kzwpbs3Lvcw1AjCIaHQHevqH4kmBhD7MwAu_dEh5jGLe0CqleebdyCajpmYTyqdZbPdihCVKKQls1IGFi2I38";
    // Each case puts `to` in place of the first `from` in the file; an empty `to` takes the line
    // out. `expected` is a part of the message that the start has to fail with.
    struct Case {
        const char* file;
        std::string from;
        std::string to;
        std::string expected;
    };
    for (const auto& [file, from, to, expected] : {
             Case{"Kwelo/Ads.yaml", "      e_AdRevenuePaid: Kwelo/Events/e_AdRevenuePaid\n", "",
                  "a value for \"e_AdRevenuePaid\""},
             Case{"Kwelo/AdConfig.yaml", key, key.substr(1), "\"sdkKey\" to be 86 letters"},
             Case{"Kwelo/AdConfig.yaml", "bannerId: fafab2ad32caf456", "bannerId: FAFAB2AD32CAF456",
                  "\"bannerId\" to be empty or 16 lower-case"},
         }) {
        SCOPED_TRACE(expected);
        // The shipped text is kept and written back at the end of the round, so each case meets
        // content with a single change in it.
        const std::string shipped = Engine::ReadFile(Content() / file);
        std::string edited = shipped;
        edited.replace(edited.find(from), from.size(), to);
        Engine::ReplaceFile(Content() / file, edited);
        try {
            Start(Mode::NoFill);
            // Does not leave the loop body, so the file is restored below even when the start goes
            // through.
            ADD_FAILURE() << "the content was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(expected));
            // The message may not repeat the key. Looking for it without its first letter finds
            // both the whole key and the shortened one that the second case writes.
            EXPECT_THAT(error.what(), Not(HasSubstr(key.substr(1))));
        }
        Engine::ReplaceFile(Content() / file, shipped);
    }
}

} // namespace
