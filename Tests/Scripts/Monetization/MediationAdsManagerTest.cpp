/*
 * Drives the advertisement manager from outside and checks what it asks of its network, what it
 * logs and reports, and when it runs the caller's callbacks. Most tests use a scripted network:
 * they set which formats are ready, send events by hand, then run frames or seconds before looking
 * at the effect. Load and show requests are counted by format, so a test takes a count first and
 * compares it afterwards. The last test runs the same path against the local network and reads the
 * analytics file and the log.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Names.h"
#include "Scripts/OldMonet/AdsPosition.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Tests/Scripts/Monetization/MonetizationFixture.h"

#include <gmock/gmock.h>

using namespace Services;
using Testing::Monetization;
using ::testing::Not;

namespace {

// The delay is two to the power of the failure count, held between the two limits: three failures
// give 8, while one failure with a minimum of 5 gives 2 and is raised to 5.
TEST(ReloadBackOff, DoublesFromTheMinimumUpToTheMaximumAfterAnyNumberOfFailures)
{
    struct Case {
        int failures;
        float minimum;
        float maximum;
        float seconds;
    };
    // The counts of 2000 and INT_MAX push the power far beyond what a float can hold, and must
    // still end at the maximum. With the limits crossed at 10 and 4, three failures give 8, below
    // the minimum, so 10; four give 16, so 4.
    for (const auto [failures, minimum, maximum, seconds] : {
             Case{1, 2, 128, 2},
             Case{2, 2, 128, 4},
             Case{3, 2, 128, 8},
             Case{6, 2, 128, 64},
             Case{7, 2, 128, 128},
             Case{8, 2, 128, 128},
             Case{2000, 2, 128, 128},
             Case{INT_MAX, 2, 128, 128},
             Case{0, 2, 128, 2},
             Case{1, 5, 128, 5},
             Case{3, 5, 128, 8},
             // A minimum above the maximum: the minimum while the power is below it, the maximum from then on.
             Case{1, 10, 4, 10},
             Case{3, 10, 4, 10},
             Case{4, 10, 4, 4},
             Case{40, 10, 4, 4},
         }) {
        SCOPED_TRACE(fmt::format("{} failures, {} to {}", failures, minimum, maximum));
        EXPECT_EQ(MediationAdsManager::ReloadDelay(failures, minimum, maximum), seconds);
    }
}

class AdsManager : public Monetization {
protected:
    /// Real seconds from the failure's arrival to the next load of that format.
    std::vector<double> FailLoads(AdFormat format, int count)
    {
        // One entry for each failure, in order. A new failure is sent only after the reload that
        // answers the previous one has been seen.
        std::vector<double> waits;
        for (int i = 0; i < count; ++i) {
            // Counted before the failure is sent, so that the reload shows as a growth of this
            // number.
            const std::size_t loads = scripted->TimesOf("load", format).size();
            scripted->Send(format, AdEvent::LoadFailed);
            RunFrames(1);
            // Read a frame after the send, so a measured wait may be off by about a frame; the
            // callers allow two.
            const double failedAt = Now();
            while (scripted->TimesOf("load", format).size() == loads)
                RunFrames(1);
            waits.push_back(scripted->TimesOf("load", format).back() - failedAt);
        }
        return waits;
    }
};

TEST_F(AdsManager, FailedLoadsWaitLongerEachTimeInRealTimeAndASuccessStartsAgain)
{
    // At a tenth of the speed a wait in game time would last ten times as long, 20 s instead of 2
    // for the first failure, so the second pass fails unless the waits use real time.
    for (const float timeScale : {1.0f, 0.1f}) {
        SCOPED_TRACE(fmt::format("time scale {}", timeScale));
        StartAds();
        Engine::Clock::Get().SetTimeScale(timeScale);
        RunFor(2);
        const std::vector<double> waits = FailLoads(AdFormat::Interstitial, 8);
        // The seventh failure reaches 128 by doubling; the eighth would be 256 and is held at the
        // maximum.
        const std::vector<double> expected{2, 4, 8, 16, 32, 64, 128, 128};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(waits[i], expected[i], 2 * Frame) << "failure " << i + 1;

        // The success clears the count of eight failures, so the next one waits 2 s again and not
        // 128.
        scripted->Send(AdFormat::Interstitial, AdEvent::Loaded);
        RunFrames(1);
        EXPECT_NEAR(FailLoads(AdFormat::Interstitial, 1)[0], 2, 2 * Frame);
        // The third wait is 8 s only if this format started from zero; sharing the interstitial's
        // single failure would make it 16.
        EXPECT_NEAR(FailLoads(AdFormat::Rewarded, 3)[2], 8, 2 * Frame) << "the rewarded format counts its own";
        // Each pass needs a manager with no failures behind it. The interstitial failure just sent
        // would otherwise turn the next pass's first wait into 4 s.
        EndRun();
    }
}

TEST_F(AdsManager, EachCallbackLogsAndReportsItsOwnFormatAndReloadsWhatClosedOrFailedToShow)
{
    StartAds();
    RunFor(2);
    // These two positions must turn up in the interstitial and rewarded reports below; the other
    // formats are expected to report an empty one.
    AdsPosition::positionInterstitial = "retry";
    AdsPosition::positionRewarded = "revive";
    const std::string why = "Error 1: No fill";
    struct Case {
        AdFormat format;
        AdEvent event;
        std::vector<std::string> warnings; ///< The manager's own.
        std::string analytics;             ///< The event, the type, the position and the result; empty if none.
        bool loadsAgain;                   ///< At once.
    };
    using enum AdFormat;
    using enum AdEvent;
    // The rows share one run and go through it in this order. A failed load expects no load at
    // once because its reload waits out the back-off, while a closed advertisement or a failed
    // display is replaced immediately.
    const std::vector<Case> cases{
        {Interstitial, Loaded, {"Ads Interstitial Ads Loaded"}, "ad_load inter @retry success", false},
        {Interstitial, LoadFailed, {"Ads Interstitial Ads Load Failed", why}, "ad_load inter @retry failed", false},
        {Interstitial, Displayed, {"Ads Interstitial Ads Show"}, "ad_show inter @retry success", false},
        {Interstitial, DisplayFailed, {"Ads Interstitial Ads Show Failed"}, "ad_show inter @retry failed", true},
        {Interstitial, Hidden, {}, "", true},
        {Interstitial, Clicked, {}, "", false},
        {Rewarded, Loaded, {"Ads Rewarded Ads Loaded"}, "ad_load rewarded @revive success", false},
        {Rewarded, LoadFailed, {}, "ad_load rewarded @revive failed", false},
        {Rewarded, Displayed, {"Ads Rewarded Ads Show"}, "ad_show rewarded @revive success", false},
        {Rewarded, DisplayFailed, {"Ads Rewarded Ads Show Failed"}, "ad_show rewarded @revive failed", true},
        {Rewarded, Hidden, {}, "", true},
        {Rewarded, Clicked, {}, "", false},
        {AppOpen, Loaded, {"Ads AppOpen Ads Loaded"}, "ad_load app_open @ success", false},
        {AppOpen, LoadFailed, {"Ads AppOpen Ads Load Failed", why}, "ad_load app_open @ failed", false},
        {AppOpen, Displayed, {"Ads AppOpen Ads Show"}, "ad_show app_open @ success", false},
        {AppOpen, DisplayFailed, {"Ads AppOpen Ads Show Failed"}, "ad_show app_open @ failed", true},
        {AppOpen, Hidden, {}, "", true},
        {Banner, Loaded, {"Banner Ads Loaded", "an ad"}, "ad_load banner @ success", false},
        {Banner, LoadFailed, {why}, "ad_load banner @ failed", false},
        {MRec, Loaded, {"Ads Mrec Ads Loaded", "an ad"}, "ad_load mrec @ success", false},
        {MRec, LoadFailed, {"Ads Mrec Ads Load Failed", why}, "ad_load mrec @ failed", false},
        {MRec, Clicked, {}, "", false},
        {MRec, Expanded, {}, "", false},
        {MRec, Collapsed, {}, "", false},
    };
    for (const auto& [format, event, warnings, analytics, loadsAgain] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", Engine::NameOf(format), Engine::NameOf(event)));
        // Events, log lines and loads pile up over the rows, so each row is judged by what it adds
        // to these three counts.
        const std::size_t sent = events.size();
        const std::size_t logged = LogLines(Engine::Log::Level::Warning).size();
        const std::size_t loads = scripted->TimesOf("load", format).size();
        scripted->Send(format, event);
        RunFrames(1);

        std::vector<std::string> own;
        const std::vector<std::string> lines = LogLines(Engine::Log::Level::Warning);
        // The analytics controller writes a line of its own for each report.
        std::copy_if(lines.begin() + std::ptrdiff_t(logged), lines.end(), std::back_inserter(own),
                     [](const std::string& line) { return !line.starts_with("Log"); });
        EXPECT_EQ(own, warnings);
        // An assertion and not an expectation, since the code below reads the last event and would
        // otherwise look at one from an earlier row.
        ASSERT_EQ(events.size() - sent, analytics.empty() ? 0u : 1u);
        if (!analytics.empty()) {
            // ad_type, ad_unit_id, position, result, reason
            const auto& with = events.back().parameters;
            // Throws if the parameter is absent or holds something other than a string, which also
            // fails the test.
            const auto text = [&](std::size_t i) { return std::get<std::string>(with.at(i).value); };
            // The @ keeps an empty position visible: an interstitial gives "ad_load inter @retry
            // success", an app-open one "ad_load app_open @ success".
            EXPECT_EQ(fmt::format("{} {} @{} {}", events.back().name, text(0), text(2), text(3)), analytics);
            EXPECT_EQ(text(1), "unit");
            // The reason parameter is present in every report, but is filled only for the two
            // kinds of failure.
            EXPECT_EQ(text(4), event == LoadFailed || event == DisplayFailed ? why : "");
        }
        EXPECT_EQ(scripted->TimesOf("load", format).size() > loads, loadsAgain);
    }
}

TEST_F(AdsManager, TheIntervalGateHoldsInterstitialsBackAndTheContinuationAlwaysRunsOnce)
{
    StartAds();
    // Counts over the whole test. A request that is turned away adds one at once; a request that
    // is shown adds one only when the advertisement closes or fails to display.
    int continued = 0;
    const auto proceed = [&] { ++continued; };

    // The first 10 s after the start: at once, and reported only when one was loaded.
    AdsUtility::ShowInterstitialAds("retry", proceed);
    EXPECT_EQ(continued, 1);
    scripted->ready[AdFormat::Interstitial] = true;
    AdsUtility::ShowInterstitialAds("retry", proceed);
    EXPECT_EQ(continued, 2);
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_failed_interval"), 1);
    EXPECT_TRUE(scripted->TimesOf("show", AdFormat::Interstitial).empty());

    RunFor(MediationAdsManager::AdsStartDelay);
    AdsUtility::ShowInterstitialAds("next_level", proceed);
    EXPECT_EQ(scripted->TimesOf("show", AdFormat::Interstitial).size(), 1u);
    EXPECT_EQ(continued, 2) << "it waits for the close";
    AdsUtility::ShowInterstitialAds("next_level", proceed);
    EXPECT_EQ(continued, 3) << "a second request while one is on screen finds the gate closed";

    scripted->Send(AdFormat::Interstitial, AdEvent::Hidden);
    RunFrames(1);
    // This is the continuation of the interstitial that was shown, held since that request; the
    // refused one had already run.
    EXPECT_EQ(continued, 4);
    scripted->Send(AdFormat::Interstitial, AdEvent::Hidden);
    RunFrames(1);
    EXPECT_EQ(continued, 4) << "a continuation runs once";

    // An interstitial closed at t and a rewarded one at t + 10: the gate opens at t + 25 all the same.
    RunFor(10);
    scripted->Send(AdFormat::Rewarded, AdEvent::Hidden);
    RunFrames(1);
    scripted->ready[AdFormat::Interstitial] = true;
    // This makes 24 s since the interstitial closed, so the next request is still refused. The 1.2
    // s after it pass the 25 s mark. Had the rewarded close restarted the interval, the gate would
    // stay shut until t + 35.
    RunFor(14);
    AdsUtility::ShowInterstitialAds("retry", proceed);
    EXPECT_EQ(scripted->TimesOf("show", AdFormat::Interstitial).size(), 1u);
    RunFor(1.2f);
    AdsUtility::ShowInterstitialAds("retry", proceed);
    EXPECT_EQ(scripted->TimesOf("show", AdFormat::Interstitial).size(), 2u);

    // A display failure continues, and closes the gate for a whole interval.
    scripted->Send(AdFormat::Interstitial, AdEvent::DisplayFailed);
    RunFrames(1);
    // The fifth came at once from the request refused at 24 s, the sixth from the display failure
    // of the one that was shown.
    EXPECT_EQ(continued, 6);
}

TEST_F(AdsManager, ARewardPaysOnceAQuarterSecondLaterAndAnEarlyCloseNothing)
{
    StartAds();
    int paid = 0;
    const auto pay = [&] { ++paid; };

    scripted->ready[AdFormat::Rewarded] = true;
    AdsUtility::ShowRewardedAds("earn_coins", pay);
    // Both rewards arrive before the delayed payment is due, so the second must not lead to
    // another one.
    scripted->Send(AdFormat::Rewarded, AdEvent::RewardReceived);
    scripted->Send(AdFormat::Rewarded, AdEvent::RewardReceived);
    RunFor(0.2f);
    EXPECT_EQ(paid, 0);
    // Brings the total to 0.3 s, just past the quarter second.
    RunFor(0.1f);
    EXPECT_EQ(paid, 1);
    RunFor(1);
    EXPECT_EQ(paid, 1) << "the second reward finds the action gone";

    scripted->ready[AdFormat::Rewarded] = true;
    AdsUtility::ShowRewardedAds("revive", pay);
    // Closing pays nothing but keeps the action, which is why the reward sent a second later still
    // finds it.
    scripted->Send(AdFormat::Rewarded, AdEvent::Hidden);
    RunFor(1);
    EXPECT_EQ(paid, 1) << "closed before the reward";
    scripted->Send(AdFormat::Rewarded, AdEvent::RewardReceived);
    RunFor(0.3f);
    EXPECT_EQ(paid, 2) << "a late reward still pays";
}

TEST_F(AdsManager, ARewardedRequestWithNothingReadyDropsItsActionAndSaysWhy)
{
    StartAds();
    int paid = 0, noInternet = 0, loading = 0;
    AdsEventManager::OnRewardedAdsNotReadyCauseNoInternet.Subscribe([&] { ++noInternet; });
    AdsEventManager::OnRewardedAdsNotReadyCauseLoading.Subscribe([&] { ++loading; });
    const std::size_t loads = scripted->TimesOf("load", AdFormat::Rewarded).size();

    // Without a connection the request gives its own notice and asks for no load, as one could not
    // succeed.
    scripted->reachable = false;
    AdsUtility::ShowRewardedAds("revive", [&] { ++paid; });
    EXPECT_EQ(noInternet, 1);
    EXPECT_EQ(loading, 0);
    EXPECT_EQ(scripted->TimesOf("load", AdFormat::Rewarded).size(), loads);

    // A pending reload is cut short; a load in flight is not asked for again.
    scripted->reachable = true;
    scripted->Send(AdFormat::Rewarded, AdEvent::LoadFailed);
    RunFrames(1);
    // The first request stops the back-off wait and loads at once; the second finds that load
    // under way. Hence two loading notices but a single new load.
    AdsUtility::ShowRewardedAds("revive", [&] { ++paid; });
    AdsUtility::ShowRewardedAds("revive", [&] { ++paid; });
    EXPECT_EQ(loading, 2);
    EXPECT_EQ(scripted->TimesOf("load", AdFormat::Rewarded).size(), loads + 1);
    // Longer than the 2 s wait of a first failure, so a timer left running would show up as a
    // second load.
    RunFor(5);
    EXPECT_EQ(scripted->TimesOf("load", AdFormat::Rewarded).size(), loads + 1) << "the back-off wait was stopped";

    // Neither refused request may leave its action behind, or this reward would pay for it.
    scripted->ready[AdFormat::Rewarded] = true;
    scripted->Send(AdFormat::Rewarded, AdEvent::RewardReceived);
    RunFor(1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManager, AppOpenAdvertisementsShowOnlyWhileNothingHoldsThemBack)
{
    MediationAdsManager& ads = StartAds();
    scripted->ready[AdFormat::AppOpen] = true;
    scripted->Send(AdFormat::AppOpen, AdEvent::Loaded);
    RunFrames(1);
    EXPECT_TRUE(ads.IsAppOpenReady());

    ads.BlockAppOpenAds();
    ads.UnlockAppOpenAds();
    Engine::Clock::Get().SetTimeScale(0.1f);
    // The release comes 5 s of game time after the unlock. At a tenth of the speed, 40 real
    // seconds are only 4; the 11 that follow bring it to 5.1.
    RunFor(40);
    EXPECT_FALSE(AdsUtility::ShowAppOpenAds()) << "slow motion stretches the release";
    RunFor(11);
    Engine::Clock::Get().SetTimeScale(1);
    int readyNotices = 0, closedNotices = 0;
    AdsEventManager::OnAppOpenAdReadyToShow.Subscribe([&] { ++readyNotices; });
    AdsEventManager::OnAppOpenAdClosed.Subscribe([&] { ++closedNotices; });
    // The ready notice is raised within this call: no frame runs before it is checked.
    EXPECT_TRUE(AdsUtility::ShowAppOpenAds());
    EXPECT_EQ(readyNotices, 1);

    scripted->Send(AdFormat::AppOpen, AdEvent::Displayed);
    RunFrames(1);
    EXPECT_TRUE(ads.IsShowingAppOpenAds());
    // Made ready again so that the refusals that follow come from the advertisement on screen, and
    // then from the block after its close, and not from a lack of one to show.
    scripted->ready[AdFormat::AppOpen] = true;
    EXPECT_FALSE(ads.IsAppOpenReady()) << "one is on screen";
    scripted->Send(AdFormat::AppOpen, AdEvent::Hidden);
    RunFrames(1);
    EXPECT_EQ(closedNotices, 1);
    EXPECT_FALSE(ads.IsAppOpenReady()) << "blocked for 5 s after a close";
    RunFor(5.1f);
    EXPECT_TRUE(ads.IsAppOpenReady());

    // An interstitial that closes without its revenue notice leaves the count below 0.
    scripted->Send(AdFormat::Interstitial, AdEvent::Hidden);
    // Running past the 5 s rules out a timed block, so the refusal comes from the count alone. A
    // revenue notice of another format, the rewarded one, is enough to bring it back to 0.
    RunFor(5.1f);
    EXPECT_FALSE(ads.IsAppOpenReady());
    scripted->Send(AdFormat::Rewarded, AdEvent::RevenuePaid);
    RunFrames(1);
    EXPECT_TRUE(ads.IsAppOpenReady());
}

TEST_F(AdsManager, AnAppOpenAdvertisementHidesTheBannerAndTheRectangleOnlyWhileItIsUp)
{
    StartAds();
    RunFor(1);
    for (auto [banner, mrec] : {std::pair{true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(fmt::format("banner {}, rectangle {}", banner, mrec));
        // These calls record what the game wants. The app-open advertisement overrides both wishes
        // while it is up, and its close restores each one separately.
        AdsUtility::SetBannerVisibility(banner);
        AdsUtility::SetMrecVisibility(mrec);
        scripted->Send(AdFormat::AppOpen, AdEvent::Displayed);
        RunFrames(1);
        EXPECT_FALSE(scripted->viewShown[AdFormat::Banner]);
        EXPECT_FALSE(scripted->viewShown[AdFormat::MRec]);
        // Matters in the passes where the banner is wanted: asking for it again must not bring it
        // up over the advertisement.
        AdsUtility::SetBannerVisibility(banner);
        EXPECT_FALSE(scripted->viewShown[AdFormat::Banner]) << "a wish waits for the close";
        scripted->Send(AdFormat::AppOpen, AdEvent::Hidden);
        RunFrames(1);
        EXPECT_EQ(scripted->viewShown[AdFormat::Banner], banner);
        EXPECT_EQ(scripted->viewShown[AdFormat::MRec], mrec);
    }
}

TEST_F(AdsManager, TheRevenueOfAnAppOpenAdvertisementCarriesAPlacementOnlyFromTheFirstPause)
{
    StartAds();
    // Searches from the newest event back. The text "none" differs from an empty value, so a
    // report that was never sent cannot pass for one without a placement.
    const auto positionOfLastPaid = [&] {
        const auto paid =
            std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e.name == "ad_paid"; });
        return paid == events.rend() ? ParameterValue(std::string("none")) : paid->parameters[0].value;
    };
    scripted->Send(AdFormat::AppOpen, AdEvent::RevenuePaid);
    RunFrames(1);
    EXPECT_EQ(positionOfLastPaid(), ParameterValue());
    // The placement is set by the pause and outlives the resume, as the next revenue is sent when
    // the game is running again.
    Run().NotifyPause(true);
    Run().NotifyPause(false);
    scripted->Send(AdFormat::AppOpen, AdEvent::RevenuePaid);
    scripted->Send(AdFormat::Banner, AdEvent::RevenuePaid);
    RunFrames(1);
    // Reports keep the order of the sends, so the app-open one is next to last and the banner's is
    // last.
    EXPECT_EQ(events[events.size() - 2].parameters[0].value, ParameterValue(std::string("app_paused")));
    EXPECT_EQ(positionOfLastPaid(), ParameterValue()) << "a banner never has one";
}

class WithTheLocalNetwork : public Testing::ServiceRun {
protected:
    WithTheLocalNetwork()
    {
        // Set before the test body, which is where the manager is first asked for and initialised.
        Services::Providers::UseAds([] { return std::make_unique<LocalAdNetwork>(); });
    }
    ~WithTheLocalNetwork() override
    {
        // The run ends before the providers are reset, so they do not change under services that
        // are still running.
        EndRun();
        Services::Providers::Reset();
    }
};

TEST_F(WithTheLocalNetwork, ARewardedAdvertisementPaysAfterItsCountdownAndTheKeyIsNeverWritten)
{
    const std::string key = "Kq" + std::string(80, 'z') + "_key";
    // The settings go in before the manager is initialised. The value made of 2s is the rewarded
    // unit and comes back as "ad_unit" in the analytics line checked at the end.
    Services::Providers::SetAdSettings(
        {key, "1111111111111111", "2222222222222222", "3333333333333333", "4444444444444444", "5555555555555555"});
    Run();
    AnalyticsController::Instance();
    MediationAdsManager::Instance().Initialize();
    RunFor(3);
    // The cast to a reference throws if the manager was given another kind of network, so the test
    // stops here and not at a later call.
    auto& network = dynamic_cast<LocalAdNetwork&>(MediationAdsManager::Instance().GetNetwork());

    int paid = 0;
    AdsUtility::ShowRewardedAds("earn_coins", [&] { ++paid; });
    RunFor(1);
    network.Close();
    // The close starts a new load, and the second request can be shown only once LoadTime has
    // passed. The same wait gives a wrongly granted reward time to be paid.
    RunFor(2 + LocalAdNetwork::LoadTime);
    EXPECT_EQ(paid, 0) << "closed early";

    AdsUtility::ShowRewardedAds("earn_coins", [&] { ++paid; });
    // The extra half second covers the quarter second between the reward and its payment.
    RunFor(LocalAdNetwork::RewardCountdown + 0.5f);
    EXPECT_EQ(paid, 1);
    network.Close();
    RunFor(1);
    EXPECT_EQ(paid, 1);

    // The run is still open at this point, so the report has to be on disk without waiting for the
    // end of the run.
    const std::string analytics = Engine::ReadFile(DataFolder() / "analytics.jsonl");
    EXPECT_THAT(
        analytics,
        ::testing::HasSubstr(
            R"("event":"ad_paid","parameters":{"position":"earn_coins","ad_unit":"2222222222222222","ad_format":"rewarded","ad_network":"House","currency":"usd","value":0.0})"));
    // The unit ids may be written, as the line above expects one, but the key must appear neither
    // in the log nor in the analytics file.
    EXPECT_THAT(WholeLog(), Not(::testing::HasSubstr(key)));
    EXPECT_THAT(analytics, Not(::testing::HasSubstr(key)));
}

} // namespace
