/*
 * Checks the boss's health bar and wind-up dial in a staged fight, and the camera size change for
 * a table of screen shapes. The bar is driven both directly and through hits on the boss, with
 * game time stepped in between so that a drain can be caught halfway. Stage has to come first in
 * each arena test, since the bar, the boss and the dial are looked up in what it sets up.
 */
#include "Engine/Platform/Device.h"
#include "Scripts/Ui/Boss/AspectRatio.h"
#include "Scripts/Ui/Boss/CountDownDial.h"
#include "Tests/Scripts/Bosses/Base/BossArena.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace BossTests {
namespace {

// Copies the fills as they stand now, so a result kept in a variable does not follow later frames.
std::vector<float> Fills()
{
    std::vector<float> fills;
    for (const Ref<Ui::Boss::BossHpItem>& segment : BossArena::GetBar().GetItems())
        fills.push_back(segment->GetFill());
    return fills;
}

using Fill = std::vector<float>;

TEST_F(BossArena, TheBarDrainsOneSegmentAHitInOrderAndRefillsAtOnce)
{
    Stage();
    Ui::Boss::BossHp& bar = GetBar();
    ASSERT_EQ(bar.GetItems().size(), 3u);
    EXPECT_EQ(Fills(), (Fill{1, 1, 1}));

    // Two hits close together drain two segments side by side, each over 0.2 s.
    bar.OnAddDamage();
    RunFor(0.1f);
    bar.OnAddDamage();
    const Fill halfway = Fills();
    EXPECT_NEAR(halfway[0], 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(halfway[1], 1);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(Fills()[0], 0);
    EXPECT_NEAR(Fills()[1], 0.5f, 0.05f);
    // This brings it to 0.35 s after the first hit and 0.25 s after the second, so both drains are
    // over and must rest on exactly 0.
    RunFor(0.15f);
    EXPECT_EQ(Fills(), (Fill{0, 0, 1}));

    bar.OnAddDamage();
    // Only the third segment was left, so this second hit finds none to drain and must do no harm.
    bar.OnAddDamage();
    RunFor(0.3f);
    EXPECT_EQ(Fills(), (Fill{0, 0, 0}));

    // A refill in the middle of a drain wins over it, and the next hit takes the first segment again.
    bar.Clear();
    bar.OnAddDamage();
    RunFor(0.05f);
    bar.Clear();
    EXPECT_EQ(Fills(), (Fill{1, 1, 1}));
    RunFor(0.3f);
    EXPECT_EQ(Fills(), (Fill{1, 1, 1}));
    bar.OnAddDamage();
    RunFor(0.3f);
    EXPECT_EQ(Fills(), (Fill{0, 1, 1}));
}

TEST_F(BossArena, TheBarHasASegmentForEachHitPointAndTheBossDrainsOneAHit)
{
    for (const int hp : {1, 2, 5}) {
        SCOPED_TRACE(hp);
        Stage({.hp = hp, .points = {{1.5f, 0}}});
        EXPECT_EQ(GetBar().GetItems().size(), std::size_t(hp));
        GetBoss().AddDamage();
        RunFor(0.3f);
        // A segment caught in mid-drain would match neither count. With 5 hit points, one hit must
        // give one 0 and four 1s.
        const Fill fills = Fills();
        EXPECT_EQ(std::ranges::count(fills, 0.0f), 1);
        EXPECT_EQ(std::ranges::count(fills, 1.0f), hp - 1);
    }
}

TEST_F(BossArena, TheDialRunsDownOverTheWindUpAndAHitHidesItAtOnce)
{
    Stage();
    Object& dial = Find("Hud/Dial");
    const auto& sweep = *dial.GetComponent<Ui::Boss::CountDownDial>();
    EXPECT_FALSE(dial.IsActive());

    GetProperty().RunCountDown(1);
    EXPECT_TRUE(dial.IsActive());
    EXPECT_FLOAT_EQ(sweep.fillAmount, 1);
    RunFor(0.5f);
    EXPECT_NEAR(sweep.fillAmount, 0.5f, 0.03f);
    // 1.05 s in all, just past the end of the 1 s wind-up.
    RunFor(0.55f);
    EXPECT_FALSE(dial.IsActive());

    GetProperty().RunCountDown(1);
    RunFor(0.5f);
    GetBoss().AddDamage();
    EXPECT_FALSE(dial.IsActive());
    // The sweep can still be read while the dial is hidden, so an unchanged fill a second later
    // shows that the countdown itself stopped, not just its display.
    const float stopped = sweep.fillAmount;
    RunFor(1);
    EXPECT_FALSE(dial.IsActive());
    EXPECT_FLOAT_EQ(sweep.fillAmount, stopped);
}

TEST(AspectRatio, ShrinksTheCamerasOnWideScreensAndGrowsThemOnTallOnes)
{
    // The change goes in steps, not in proportion: heights of 1.85 widths (1080x2000) and 2.17
    // (1080x2340) both give 0, while 2.22 (1080x2400) gives 0.5.
    for (const auto& [screen, change] : {std::pair{PixelSize{1080, 1920}, -0.5f},
                                         {PixelSize{1200, 1920}, -1.25f},
                                         {PixelSize{1536, 2048}, -1.5f},
                                         {PixelSize{1080, 2340}, 0.0f},
                                         {PixelSize{1080, 2400}, 0.5f},
                                         {PixelSize{1080, 2000}, 0.0f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        // The ratio below is read without an argument, so this device has to be made first and
        // outlive the call.
        const Device device(screen);
        EXPECT_FLOAT_EQ(Ui::AspectRatio::SizeChange(Utils::Util::GetScreenAspectRatio()), change);
    }
}

} // namespace
} // namespace BossTests
