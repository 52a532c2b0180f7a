/*
 * Plays the tutorial levels of the real game through a Lesson, and checks which hints show, where
 * they lie and when they go. A test usually taps play on the home screen, closes the video card,
 * throws or lets someone die, and then reads the hints that are up. A card that is up has to be
 * closed before a throw, because it holds the aim back. Helpers find objects by name and turn
 * frames and bodies into screen pixels, so that places can be compared on screens of different
 * shapes.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/AimController.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Tests/Scripts/Tutorial/Lesson.h"
#include "Tools/Driver/Bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace TutorialTests {
namespace {

using Managers::LevelManager;

// The level finishes on a loss as well, so a dead hero rules the win out.
bool IsWon()
{
    return Managers::GameManager::Instance->finishLevel && !LevelManager::Instance->currentHero->isDead;
}

// Ask again after a retry: it destroys the old enemy, and a reference kept from before would
// dangle. The list must not be empty.
Characters::Enemy& FirstEnemy()
{
    return *LevelManager::Instance->currentEnemies.front();
}

/// The hints and the card that are up now.
std::vector<std::string> HintsUp()
{
    // The names come out in this order, which ElementsAre relies on below. A name that neither
    // level nor scene has makes IsOn throw, so a renamed hint fails the test rather than passing
    // for a hidden one.
    std::vector<std::string> up;
    for (const char* name : {"Hand", "Directions", "Tap", "Tutorial"}) {
        if (Lesson::IsOn(name))
            up.emplace_back(name);
    }
    return up;
}

/// Through the gap beside the ledge and off the right wall: the tap shows, and the bounce takes the enemy.
bool ThrowUpTheGap(Lesson& lesson)
{
    // Gives false when no tap shows within 2 s. One test expects just that after a retry.
    lesson.Throw({2.0f, 2.0f});
    return lesson.RunUntil([] { return Lesson::IsOn("Tap"); }, 2);
}

/// Where it is on the screen, in pixels.
Vec2 ScreenCenterOf(std::string_view name)
{
    return UiFrame::Of(Lesson::Find(name)).GetScreenCenter();
}

/// Where it lies on the screen, in pixels.
Rect FrameOf(std::string_view name)
{
    const UiFrame frame = UiFrame::Of(Lesson::Find(name));
    // The pose may swap the corners, so they are sorted again for each axis: (5, 1) and (2, 4)
    // give a rectangle from (2, 1) to (5, 4).
    const Vec2 corner = frame.pose.ToWorld(Vec3{frame.rect.min, 0});
    const Vec2 opposite = frame.pose.ToWorld(Vec3{frame.rect.max, 0});
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// Where its body lies on the screen, in pixels.
Rect BodyOf(const Characters::Character& character)
{
    // Starts as a single point at the character's position and grows with each solid collider, so
    // someone without one still has a place. Triggers and disabled colliders are left out, as they
    // would make the body larger than it is.
    Rect world{Vec2{character.GetObject().GetPosition()}, Vec2{character.GetObject().GetPosition()}};
    for (const Ref<Collider>& collider : character.GetObject().GetComponentsBelow<Collider>()) {
        if (!collider->IsTrigger() && collider->IsEnabled())
            world = {glm::min(world.min, Vec2{collider->GetBounds().min}),
                     glm::max(world.max, Vec2{collider->GetBounds().max})};
    }
    return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
}

/// The card's video picture is among what the canvases would draw.
bool IsVideoDrawn(const VideoPlayer& player)
{
    // The canvases draw into a list of the test's own, which is then searched for the player's
    // current picture. The check for a picture comes first, since without one a flat that has no
    // source could match.
    DrawList list;
    list.Begin({{0, 0}, Vec2{1}}, 1);
    Canvas::DrawAll(list);
    return player.GetFrame() && std::ranges::any_of(list.GetFlats(), [&](const DrawList::Flat& flat) {
               return flat.paint.source == player.GetFrame();
           });
}

TEST(TutorialCard, PlaysItsVideoAndHoldsTheAimBackUntilItIsClosed)
{
    for (const auto& [level, video] : {std::pair{1, Video::Video1}, {2, Video::Video2}}) {
        SCOPED_TRACE(level);
        Lesson lesson(level);
        // The video is already prepared on the home screen, before the level is begun.
        const VideoPlayer& player = *Lesson::Player(video);
        ASSERT_TRUE(player.IsPrepared());
        ASSERT_TRUE(lesson.Tap("Home/Play"));

        EXPECT_TRUE(Lesson::IsOn("Tutorial"));
        EXPECT_FALSE(Lesson::IsOn("InGame")) << "the HUD stays off in a tutorial";
        EXPECT_FALSE(Lesson::CanAim());
        EXPECT_FALSE(Lesson::IsOn("Hand"));

        // The video waits for the card to pop in, and the close control for 2 s.
        lesson.RunFor(0.35f);
        // The waits add up from the tap: no picture at 0.35 s, some by 0.6 s, no close control at
        // 1.9 s, and one between 2.1 and 2.4 s.
        EXPECT_EQ(player.GetFramesShown(), 0);
        lesson.RunFor(0.25f);
        EXPECT_GT(player.GetFramesShown(), 0);
        EXPECT_TRUE(IsVideoDrawn(player));
        lesson.RunFor(1.3f);
        EXPECT_FALSE(Lesson::CanPress("Tutorial/Close"));
        lesson.RunFor(0.2f);
        EXPECT_TRUE(lesson.RunUntil([] { return Lesson::CanPress("Tutorial/Close"); }, 0.3f));
        EXPECT_FALSE(Lesson::CanAim());

        ASSERT_TRUE(lesson.Game().Tap("Tutorial/Close"));
        EXPECT_TRUE(Lesson::CanAim());
        // The aim is back while the card is still on its way to the corner, so the player need not
        // wait for it.
        EXPECT_TRUE(Lesson::Card().moving);
        EXPECT_FALSE(Lesson::IsOn("Backdrop"));
        EXPECT_TRUE(Lesson::IsOn("Hand"));
        // Only the second level teaches the bounce, so the directions belong to it alone.
        EXPECT_EQ(Lesson::IsOn("Directions"), level == 2);

        // In its corner, at the size it had, the card goes on playing; and stays there on a screen of another shape.
        lesson.RunFor(0.4f);
        EXPECT_LT(glm::distance(ScreenCenterOf("Card"), ScreenCenterOf("Corner")), 1.0f);
        EXPECT_EQ(Lesson::Find("Card").GetLocalScale(), Vec3{1});
        // The phone's size comes last, so the press at (270, 400) further down falls on the screen
        // the test began with.
        for (const PixelSize screen : {PixelSize{720, 960}, PixelSize{1080, 2520}, Testing::Headless::PhoneSize}) {
            lesson.ResizeScreen(screen);
            lesson.RunFor(0.05f);
            EXPECT_LT(glm::distance(ScreenCenterOf("Card"), ScreenCenterOf("Corner")), 1.0f) << screen.x;
        }
        // The count has been growing since the card popped in, so only a rise from here proves
        // that it still plays.
        const int shown = player.GetFramesShown();
        lesson.RunFor(0.5f);
        EXPECT_GT(player.GetFramesShown(), shown);

        // The hand goes once the player holds an aim, and the card once the enemy is dead.
        lesson.Game().Press(Vec2{270, 400});
        lesson.RunFor(0.05f);
        EXPECT_TRUE(AimController::Instance->IsAiming());
        EXPECT_FALSE(Lesson::IsOn("Hand"));
        lesson.Game().Release();
        // Killed outright, so the result does not hang on where the released kunai flies.
        FirstEnemy().SetDead();
        lesson.RunFor(0.1f);
        EXPECT_FALSE(Lesson::IsOn("Tutorial"));
        EXPECT_FALSE(Lesson::IsOn("Directions"));
        // Going away, the card stops its player and leaves it without a picture.
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.GetFrame(), nullptr);
        EXPECT_TRUE(lesson.RunUntil(IsWon, 1));
    }
}

TEST(TutorialCard, TheBounceCardLiesClearOfTheVideoAndOfEveryoneOnEveryScreen)
{
    // From 4:3 to 21:9.
    for (const PixelSize screen : {PixelSize{768, 1024}, {720, 960}, {540, 960}, {540, 1170}, {500, 1170}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Lesson lesson(2, Videos::Shipped, 60, screen);
        ASSERT_TRUE(lesson.Tap("Home/Play"));
        ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
        // Time for the card to reach its corner; the overlaps below are meant for where it comes
        // to rest.
        lesson.RunFor(0.5f);

        const Rect bank = FrameOf("Directions");
        const Rect whole{{0, 0}, Vec2{Device::Get().GetScreenSize()}};
        // With both corners inside, the whole upright rectangle is on the screen.
        EXPECT_TRUE(whole.Contains(bank.min) && whole.Contains(bank.max));
        for (const char* part : {"Card", "Ribbon"})
            EXPECT_FALSE(bank.Overlaps(FrameOf(part))) << "on the video's " << part;
        EXPECT_FALSE(bank.Overlaps(BodyOf(*LevelManager::Instance->currentHero)));
        EXPECT_FALSE(bank.Overlaps(BodyOf(FirstEnemy())));
    }
}

TEST(TutorialCard, AVideoThatCannotBePlayedLeavesTheHandAloneAndTheAimOn)
{
    // No file, a file that only begins like a video, and one cut off after its headers: each has
    // to end as if there were no card.
    for (const Videos videos : {Videos::Missing, Videos::NotVideo, Videos::Cut}) {
        SCOPED_TRACE(int(videos));
        Lesson lesson(1, videos);
        EXPECT_FALSE(Lesson::Player(Video::Video1)->IsPrepared());
        EXPECT_FALSE(Lesson::Card().ready());
        ASSERT_TRUE(lesson.Tap("Home/Play"));
        lesson.RunFor(0.05f);
        EXPECT_TRUE(Lesson::CanAim());
        EXPECT_TRUE(Lesson::IsOn("Hand"));
        // Longer than the 2 s after which a close control would come, so a card that was merely
        // late would be caught too.
        lesson.RunFor(3);
        EXPECT_FALSE(Lesson::IsOn("Tutorial"));
        EXPECT_FALSE(Lesson::CanPress("Tutorial/Close"));
        EXPECT_FALSE(Lesson::IsOn("InGame"));
    }
}

TEST(TutorialCard, IsLeftOutPastTheTutorials)
{
    // Level 3 comes after the tutorials. The check is made on the home screen, without playing.
    Lesson lesson(3);
    EXPECT_FALSE(Lesson::Player(Video::Video1)->IsPrepared());
    EXPECT_FALSE(Lesson::Player(Video::Video2)->IsPrepared());
}

TEST(TutorialLevel, ARetryWhileTheCardWaitsOnTheOldEnemyIsSafe)
{
    Lesson lesson(1);
    ASSERT_TRUE(lesson.Tap("Home/Play"));
    ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
    lesson.Throw({-1, -1});
    lesson.RunFor(0.5f);

    // The first attempt's routine now waits on an enemy that the retry destroys.
    lesson.LoseAndRetry();
    // Looked at as soon as play is tapped, while the card is still near the small size it starts
    // from. Any wait before this line would let it grow out of the range.
    EXPECT_NEAR(Lesson::Find("Card").GetLocalScale().x, 0.2f, 0.05f) << "it pops up again";
    lesson.RunFor(0.5f);
    EXPECT_TRUE(Lesson::IsOn("Tutorial")) << "the old routine does not take the card from the new attempt";

    // Shown again, the card pops up in its corner at its full size, and its close control lets the player aim again.
    EXPECT_EQ(Lesson::Find("Card").GetLocalScale(), Vec3{1});
    EXPECT_LT(glm::distance(ScreenCenterOf("Card"), ScreenCenterOf("Corner")), 1.0f);
    ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
    EXPECT_TRUE(Lesson::CanAim());
    lesson.Throw({1, 0.2f});
    // This is the new attempt's enemy, and only its death may take the card away.
    FirstEnemy().SetDead();
    lesson.RunFor(0.1f);
    EXPECT_FALSE(Lesson::IsOn("Tutorial"));
    EXPECT_TRUE(lesson.RunUntil(IsWon, 1));
}

TEST(TutorialLevel, TheFirstThrowIntoTheZoneSlowsTimeAndShowsTheTapOnceForTheLevel)
{
    Lesson lesson(2);
    ASSERT_TRUE(lesson.Tap("Home/Play"));
    ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
    const auto& kunai = Managers::WeaponManager::Instance->GetCurrentHeroWeapon();

    ASSERT_TRUE(ThrowUpTheGap(lesson));
    // Slow motion comes together with the tap hint, and from the same throw.
    EXPECT_FLOAT_EQ(Clock::Get().GetTimeScale(), Managers::TimeManager::SlowFactor);
    lesson.RunFor(0.2f);
    EXPECT_TRUE(Lesson::IsOn("Tap")) << "until the kunai is back in the hand";
    lesson.Teleport();
    // The teleport brings the kunai back to the hand. The hint gets a few more frames to notice
    // before it is checked.
    EXPECT_TRUE(lesson.RunUntil([&] { return kunai.isGrabbed; }, 2));
    lesson.RunFor(0.05f);
    EXPECT_FALSE(Lesson::IsOn("Tap"));

    lesson.LoseAndRetry();
    ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
    // The same throw that showed the tap in the first attempt, so only the retry can make the
    // difference.
    EXPECT_FALSE(ThrowUpTheGap(lesson)) << "a retry does not show it again";
}

TEST(TutorialLevel, NoHintLiesOverTheScreenThatEndsTheAttempt)
{
    struct Ending {
        const char* name;
        Videos videos;
        bool heroDies;
    };
    for (const auto& [name, videos, heroDies] :
         {Ending{"a kill by a bounce before any teleport", Videos::Shipped, false},
          {"the same, without the card", Videos::Missing, false},
          {"a loss with the tap up", Videos::Shipped, true}}) {
        SCOPED_TRACE(name);
        Lesson lesson(2, videos);
        ASSERT_TRUE(lesson.Tap("Home/Play"));
        // Without a video there is no card to close, and waiting for its control would fail the
        // test after 10 s.
        if (videos == Videos::Shipped) {
            ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
        }
        ASSERT_TRUE(ThrowUpTheGap(lesson));
        EXPECT_TRUE(Lesson::IsOn("Directions"));
        // Where the hero lives nobody is killed by hand: the bounce of the throw above takes the
        // enemy and wins the level.
        if (heroDies)
            LevelManager::Instance->currentHero->SetDead();

        // Clang lets no lambda name a structured binding.
        const char* const end = heroDies ? "Lose/Retry" : "Win/Close";
        ASSERT_TRUE(lesson.RunUntil([&] { return Lesson::CanPress(end); }, 10));
        EXPECT_EQ(IsWon(), !heroDies);
        EXPECT_THAT(HintsUp(), testing::IsEmpty());
    }
}

TEST(TutorialLevel, AKunaiThatReachesTheZoneAfterTheWinShowsNoTapAndLeavesTimeAlone)
{
    Lesson lesson(2);
    ASSERT_TRUE(lesson.Tap("Home/Play"));
    ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
    lesson.Throw({1.8f, 2.75f});
    // Throw returns as the kunai leaves the hand, so the enemy dies while it is still in the air
    // and the win comes before it reaches the zone.
    FirstEnemy().SetDead();
    ASSERT_TRUE(lesson.RunUntil([] { return Lesson::CanPress("Win/Close"); }, 10));
    EXPECT_THAT(HintsUp(), testing::IsEmpty());
    // Neither the throw nor the win screen has left time slowed.
    EXPECT_FLOAT_EQ(Clock::Get().GetTimeScale(), 1);
}

TEST(TutorialLevel, AReviveOrARetryBringsBackNoHintOfTheLostAttempt)
{
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revive" : "retry");
        Lesson lesson(2);
        ASSERT_TRUE(lesson.Tap("Home/Play"));
        ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
        // Shows that there is something to clear away, without which the empty lists below would
        // prove nothing.
        ASSERT_THAT(HintsUp(), testing::ElementsAre("Hand", "Directions", "Tutorial"));
        LevelManager::Instance->currentHero->SetDead();
        ASSERT_TRUE(lesson.RunUntil([] { return Lesson::CanPress("Lose/Retry"); }, 5));
        EXPECT_THAT(HintsUp(), testing::IsEmpty());

        if (revive) {
            // A revive carries the lost attempt on, so its hints stay away. A retry begins a new
            // one, which shows them again once its card is closed.
            Managers::GameManager::Instance->Revive();
            lesson.RunFor(0.5f);
            EXPECT_THAT(HintsUp(), testing::IsEmpty());
        } else {
            ASSERT_TRUE(lesson.Tap("Lose/Retry"));
            lesson.RunFor(0.5f);
            EXPECT_THAT(HintsUp(), testing::IsEmpty()) << "on the home screen";
            ASSERT_TRUE(lesson.Tap("Home/Play"));
            ASSERT_TRUE(lesson.Tap("Tutorial/Close"));
            EXPECT_THAT(HintsUp(), testing::ElementsAre("Hand", "Directions", "Tutorial"));
        }
        // What the revived or retried attempt shows goes with its own end.
        ASSERT_TRUE(ThrowUpTheGap(lesson));
        ASSERT_TRUE(lesson.RunUntil([] { return Lesson::CanPress("Win/Close"); }, 10));
        EXPECT_THAT(HintsUp(), testing::IsEmpty());
    }
}

} // namespace
} // namespace TutorialTests
