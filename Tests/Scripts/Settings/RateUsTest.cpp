/*
 * Plays the real game through a won level to the rating dialog and checks when the dialog opens,
 * how its stars and controls answer, and what a rating does to the save, the log and the way on to
 * the next level. A round usually runs Start, WinAndClose, then Rate or single taps, and then lets
 * the clock run before it looks. Start builds a new game and clears the log, so log counts cover
 * one round only. Counters from Count and CountShown hear only what is raised after they are made,
 * so they are taken after WinAndClose and before the rating.
 */
#include "Scripts/OldMonet/AdsPosition.h"
#include "Scripts/OldMonet/MediationAdsManager.h"
#include "Scripts/Ui/Settings/StarButton.h"
#include "Tests/Scripts/Settings/SettingsStage.h"

using namespace Engine;
using Services::LocalStoreReview;
using Services::ReviewErrorCode;
using Testing::SettingsStage;

namespace {

class RateUs : public SettingsStage {
protected:
    // Find throws when the panel does not exist, so a missing panel fails the test instead of
    // passing as a closed one.
    static bool IsUp() { return Find("Ui", "RateUs").IsActive(); }

    /// Chooses the stars and presses the rate control, forgetting any placement asked for before.
    void Rate(int stars)
    {
        // The placement is static and would carry over between rounds: a 3-star round ends with
        // "next_level", and the 4-star round after it expects that value to be absent.
        AdsPosition::positionInterstitial.reset();
        // A failed ASSERT here leaves only this helper. The calling test goes on, and its own
        // checks fail after it.
        ASSERT_TRUE(Game().Tap(fmt::format("RateUs/Star{}", stars)));
        ASSERT_TRUE(Game().Tap("RateUs/Rate"));
    }

    /// The flow went on through the interstitial request rather than straight to the next level.
    static bool AskedForInterstitial() { return AdsPosition::positionInterstitial == "next_level"; }
};

TEST_F(RateUs, IsAskedAtTheConfiguredLevelsOnceARunAndNeverOnceRated)
{
    struct Case {
        const char* name;
        const char* levels;
        bool rated;
        bool asked;
    };
    // A win from level 3 leads to level 4. So "4|5" asks, "5" does not yet, and a save already
    // marked as rated is not asked even at a listed level.
    for (const Case& test : {Case{"a listed level", "4|5", false, true}, Case{"a level not listed", "5", false, false},
                             Case{"already rated", "4|5", true, false}}) {
        SCOPED_TRACE(test.name);
        // Must be set before Start, which writes it into the remote configuration that the new
        // game reads.
        rateLevels = test.levels;
        Start(RateLevel - 1, [&](GameData& save) { save.Rated = test.rated; });
        WinAndClose();
        EXPECT_EQ(IsUp(), test.asked);
        EXPECT_EQ(CountLog("Show panel: RateUs"), test.asked ? 1 : 0);
    }

    // Left without rating at level 4, it is not asked again at level 5 in the same run.
    rateLevels = "4|5";
    Start();
    WinAndClose();
    ASSERT_TRUE(Game().Tap("RateUs/Later"));
    EXPECT_FALSE(IsUp());
    // Allows up to 600 frames, ten seconds at 60 a second, for the home screen to take touches
    // again.
    ASSERT_TRUE(RunUntil([] { return CanPress("Home/Play"); }, 600));
    WinAndClose();
    EXPECT_FALSE(IsUp());
    // The log has not been cleared since Start, so this one line covers both wins.
    EXPECT_EQ(CountLog("Show panel: RateUs"), 1);
    EXPECT_FALSE(Setting("game_Rated").Get());
}

TEST_F(RateUs, StarsLightUpToTheOneChosenAndTheWayOutGivesWayToTheRateControl)
{
    Start();
    WinAndClose();
    ASSERT_TRUE(CanPress("RateUs/Later"));
    EXPECT_FALSE(CanPress("RateUs/Rate"));

    // Collects the lit stars from left to right, and checks for each one that its picture agrees
    // with the button's own flag.
    const auto lit = [] {
        std::vector<int> stars;
        for (int star = 1; star <= 5; ++star) {
            const bool enabled = Find("RateUs", fmt::format("Star{}", star)).GetComponent<Ui::StarButton>()->enable;
            EXPECT_EQ(Find("RateUs", fmt::format("Lit{}", star)).IsActive(), enabled);
            if (enabled)
                stars.push_back(star);
        }
        return stars;
    };
    EXPECT_EQ(lit(), std::vector<int>{});
    ASSERT_TRUE(Game().Tap("RateUs/Star3"));
    EXPECT_EQ(lit(), (std::vector{1, 2, 3}));
    EXPECT_FALSE(CanPress("RateUs/Later"));
    EXPECT_TRUE(CanPress("RateUs/Rate"));
    // Going down from three stars to one must also put out stars 2 and 3, not just light the
    // first.
    ASSERT_TRUE(Game().Tap("RateUs/Star1"));
    EXPECT_EQ(lit(), std::vector{1});
}

TEST_F(RateUs, FewStarsMarkTheGameRatedAndManyGoOnToTheStore)
{
    for (const int stars : {1, 3, 4, 5}) {
        SCOPED_TRACE(fmt::format("{} stars", stars));
        const bool store = stars >= 4;
        Start();
        WinAndClose();
        // Taken after the win screen has closed, so that only the home screen opened by the rating
        // is counted.
        const auto homes = CountShown("Home");
        Rate(stars);
        RunFor(3);

        EXPECT_EQ(CountLog(fmt::format("Send {} stars", stars)), 1);
        EXPECT_EQ(CountLog("Store review shown"), store ? 1 : 0);
        EXPECT_EQ(CountLog("Rated"), store ? 1 : 0);
        // The live variable and the save file are checked apart: the first could be set without
        // the second ever being written.
        EXPECT_TRUE(Setting("game_Rated").Get());
        EXPECT_TRUE(Saved().at("Rated").get<bool>());
        EXPECT_FALSE(IsUp());
        // A review that was given goes straight on; a low rating goes on as a close does, by way of the interstitial.
        EXPECT_EQ(AskedForInterstitial(), !store);
        EXPECT_EQ(*homes, 1) << "the next level is set up once";
    }
}

TEST_F(RateUs, ASecondPressOfTheRateControlMovesTheGameOnOnce)
{
    // An empty plan asks for no error, so the 5-star round goes through the store without a
    // failure.
    UseReview({});
    for (const int stars : {3, 5}) {
        SCOPED_TRACE(fmt::format("{} stars", stars));
        Start();
        WinAndClose();
        const auto homes = CountShown("Home");
        const auto saves = Count("event_SaveData");
        Rate(stars);
        // The results of these taps are ignored on purpose, because the first press may already
        // have closed the dialog.
        Game().Tap("RateUs/Rate");
        Game().Tap("RateUs/Rate");
        RunFor(3);

        // CountLog matches the start of a line, so this counts a rating sent with any number of
        // stars.
        EXPECT_EQ(CountLog("Send "), 1);
        EXPECT_EQ(*saves, 1);
        EXPECT_EQ(*homes, 1);
    }
}

TEST_F(RateUs, AFailedReviewLeavesTheGameUnratedAndMovesOnAsACloseDoes)
{
    struct Case {
        LocalStoreReview::Plan plan;
        const char* logged;
    };
    // The first three cases fail when the review is requested, the last two when it is launched.
    // InternalError appears in both steps, so its trace name alone does not tell them apart.
    for (const Case& test : {Case{{.request = ReviewErrorCode::StoreNotFound}, "StoreNotFound"},
                             Case{{.request = ReviewErrorCode::NetworkUnavailable}, "NetworkUnavailable"},
                             Case{{.request = ReviewErrorCode::InternalError}, "InternalError"},
                             Case{{.launch = ReviewErrorCode::InternalError}, "InternalError"},
                             Case{{.launch = ReviewErrorCode::InvalidRequest}, "InvalidRequest"}}) {
        SCOPED_TRACE(test.logged);
        // Put in place before Start, so that the new game finds this plan when it comes to ask for
        // a review.
        UseReview(test.plan);
        Start();
        WinAndClose();
        const auto homes = CountShown("Home");
        const auto saves = Count("event_SaveData");
        Rate(5);
        RunFor(3);

        EXPECT_EQ(CountLog(test.logged, Log::Level::Error), 1);
        EXPECT_EQ(CountLog("Rated"), 0);
        EXPECT_EQ(CountLog("Store review shown"), 0);
        EXPECT_FALSE(Setting("game_Rated").Get());
        EXPECT_EQ(*saves, 0);
        EXPECT_FALSE(IsUp());
        EXPECT_TRUE(AskedForInterstitial());
        EXPECT_EQ(*homes, 1);
    }
}

TEST_F(RateUs, NoAppOpenAdvertisementOpensForFiveSecondsAfterAskingTheStore)
{
    Start();
    WinAndClose();
    // The recording network has no app-open advertisement until this call. Without it, the later
    // checks for "not ready" would pass for the wrong reason.
    Network().LoadAppOpen();
    RunFrames(2);
    ASSERT_TRUE(MediationAdsManager::Instance().IsAppOpenReady());

    Rate(5);
    // Stops just short of five seconds. With the single frame and the 0.3 s below, the total is
    // about 5.12 s, just past the end of the block.
    RunFor(4.8);
    EXPECT_FALSE(MediationAdsManager::Instance().IsAppOpenReady());
    // Leaving and coming back is the moment when an app-open advertisement could be shown.
    Game().NotifyPause(true);
    Game().NotifyPause(false);
    RunFrames(1);
    EXPECT_EQ(Network().shows[Services::AdFormat::AppOpen], 0) << "a return to the game shows nothing";
    RunFor(0.3);
    EXPECT_TRUE(MediationAdsManager::Instance().IsAppOpenReady());
}

TEST_F(RateUs, TheLocalStoreAnswersAtTheNextFrameAndLaunchesAFlowOnce)
{
    // The store is used directly here, but RunFrames needs a running game to move the frames on.
    Start();
    LocalStoreReview store;
    const auto request = store.RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    RunFrames(1);
    ASSERT_TRUE(request->isDone);
    ASSERT_EQ(request->error, ReviewErrorCode::NoError);

    // The same review information is used twice: the first launch takes it, the second is refused.
    // The id 99 was never handed out by a request and is refused in the same way.
    const auto first = store.LaunchReviewFlow(request->reviewInfo);
    const auto second = store.LaunchReviewFlow(request->reviewInfo);
    const auto unknown = store.LaunchReviewFlow({.id = 99});
    RunFrames(1);
    EXPECT_EQ(first->error, ReviewErrorCode::NoError);
    EXPECT_EQ(second->error, ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(unknown->error, ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(CountLog("Store review shown"), 1);
}

} // namespace
