/*
 * Throws the kunai in a simulated arena and checks its flight, its bounces, the chain behind it
 * and the beacon that marks it at rest. The flight and bounce tests repeat over one table of
 * clockings, because frame length and slow motion change how far a body moves between two samples;
 * the other two run at 60 frames a second. State is read either between single frames or by a
 * callback handed to the arena's run methods. The bounce test reuses one arena for many throws, so
 * it has to end slow motion and bring the hero to the kunai before it throws again.
 */
#include "Engine/Graphics/StripRenderer.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Weapons/HeroWeapons/KunaiBeacon.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace CombatTests {
using namespace Testing;
namespace {

/// A frame rate, or slow motion at 60 frames a second.
struct Clocking {
    const char* name;
    int framesPerSecond;
    bool slow;
};

constexpr Clocking Clockings[] = {
    {"30 fps", 30, false}, {"60 fps", 60, false}, {"120 fps", 120, false}, {"slow motion", 60, true}};

// The flight test multiplies it by the elapsed game time, and the bounce test takes a departure
// from it as the first bounce.
constexpr float HeroSpeed = 6.25f; ///< Units a second, until the first bounce.

// Compares by name among the controls that can be found at this moment, so a control whose screen
// is not up yet gives false and the call can be repeated until it appears.
bool CanPress(std::string_view control)
{
    return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
}

// Leaves time alone for the plain frame rates, so the tests can call it after a throw without
// asking which clocking they are in.
void SlowDown(const Clocking& clocking)
{
    if (clocking.slow)
        Managers::TimeManager::Instance->EnableSlowMotion(false);
}

TEST(Kunai, FliesStraightAtItsSpeed)
{
    // Units to cover: at 6.25 units a second that takes 1.6 s of game time, which fits within the
    // limit of 2 s in the loop.
    constexpr float Flight = 10;
    for (const Clocking& clocking : Clockings) {
        // Level, climbing and slightly falling. The last two are not of unit length, which is why
        // the expected path normalizes them before it applies the speed.
        for (const Vec2 direction : {Vec2{1, 0}, Vec2{1, 0.25f}, Vec2{1, -0.02f}}) {
            SCOPED_TRACE(fmt::format("{}, toward ({}, {})", clocking.name, direction.x, direction.y));
            Arena arena(Room::Hall(), clocking.framesPerSecond);
            arena.Throw(direction);
            SlowDown(clocking);
            arena.RunFor(0.05f);

            // Position and time are taken together, shortly after the throw, so that nothing that
            // happens at the release itself enters the measurement.
            const Vec2 start = arena.GetKunaiPosition();
            const double startTime = Clock::Get().GetGameTime();
            float worst = 0;
            float covered = 0;
            while (covered < Flight) {
                arena.GetGame().RunFrames(1);
                // Game time, so the same speed holds in slow motion, where a frame adds less of
                // it. The difference is taken in double and only then narrowed, which keeps small
                // steps exact late in a run.
                const float time = float(Clock::Get().GetGameTime() - startTime);
                const Vec2 expected = start + Normalized(direction) * HeroSpeed * time;
                covered = glm::distance(start, arena.GetKunaiPosition());
                // Checked after every frame and kept as a maximum, so a curve, a lag or a wrong
                // speed shows even if the kunai is back on its path at the end.
                worst = std::max(worst, glm::distance(expected, arena.GetKunaiPosition()));
                // Also ends the loop: a kunai that stopped short would never cover the distance.
                ASSERT_LT(time, 2) << "it has stopped";
            }
            EXPECT_LE(worst, 0.02f);
        }
    }
}

TEST(Kunai, RicochetsWithLifeAndNeverPassesThroughAWall)
{
    constexpr int Throws = 250;
    constexpr float Lively = 3; ///< Units a second, right after the first bounce.
    const Room room = Room::Dojo();
    for (const Clocking& clocking : Clockings) {
        SCOPED_TRACE(clocking.name);
        Arena arena(room, clocking.framesPerSecond, 7);
        // Fixed seeds give the same angles in each run and for each clocking, so a failing throw
        // can be found again by its number in the trace.
        RandomStream random(11);
        for (int i = 0; i < Throws; ++i) {
            const float angle = random.Range(0.0f, 360.0f);
            SCOPED_TRACE(fmt::format("throw {} at {} degrees", i, angle));
            const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
            arena.Throw(direction);
            SlowDown(clocking);

            // Where it was last seen outside each wall. A kunai may sink a little way in before it is pushed out.
            std::vector<Vec2> outside(room.walls.size(), arena.GetKunaiPosition());
            // Stays empty while the kunai keeps the velocity it was thrown with; a throw that
            // never bounces fails the assertion after the run.
            std::optional<float> afterBounce;
            const auto watch = [&] {
                const Vec2 now = arena.GetKunaiPosition();
                for (std::size_t w = 0; w < room.walls.size(); ++w) {
                    // While the kunai is inside a wall its last outside point is kept. The check
                    // made once it is out again therefore spans the whole stay, from the side it
                    // entered to the side it left by.
                    if (room.walls[w].Contains(now))
                        continue;
                    EXPECT_FALSE(room.walls[w].IsCrossed(outside[w], now, 0.05f))
                        << fmt::format("from ({}, {}) to ({}, {})", outside[w].x, outside[w].y, now.x, now.y);
                    outside[w] = now;
                }
                const Vec3 velocity = arena.GetKunaiBody().GetVelocity();
                // A change of more than 0.1 units a second, in direction or in speed, counts as
                // the bounce. Only the first is recorded, so later and weaker bounces do not lower
                // the value.
                if (!afterBounce && glm::distance(velocity, Vec3{Normalized(direction) * HeroSpeed, 0}) > 0.1f)
                    afterBounce = glm::length(velocity);
            };
            if (clocking.slow)
                arena.RunFor(0.3f, watch);
            // Straight up from the floor takes more than 2 s.
            Managers::TimeManager::Instance->DisableSlowMotion(false);
            arena.RunFor(2.5f, watch);
            ASSERT_TRUE(afterBounce);
            EXPECT_GE(*afterBounce, Lively);
            arena.Teleport();
            // The teleport brings slow motion of its own, which must be gone before the next
            // throw.
            Managers::TimeManager::Instance->DisableSlowMotion(false);
            arena.RunFor(0.5f);
        }
    }
}

TEST(Kunai, ItsChainIsDrawnFromEachHerosFirstThrowOnInTheHandToo)
{
    Arena arena(Room::Dojo(), 60);
    // The reference is used again after the retry, so the test relies on the kunai's object
    // outliving the hero who threw it.
    const auto& trail = *arena.GetKunai().GetObject().GetComponent<TrailRenderer>();
    const auto isDrawn = [&] { return trail.IsActive() && trail.emitting; };
    EXPECT_FALSE(isDrawn()) << "before the first throw";

    arena.Throw({1, 0.4f});
    EXPECT_TRUE(isDrawn());
    arena.RunFor(0.6f);
    // Stopped for the teleport, and then in the hand.
    arena.Teleport();
    int framesOff = 0;
    // Counts the samples without a chain instead of looking once at the end, so a short gap fails
    // too.
    arena.RunFor(1, [&] { framesOff += isDrawn() ? 0 : 1; });
    EXPECT_EQ(framesOff, 0);

    // The hero of a retry takes it: no chain until he throws.
    arena.GetHero().SetDead();
    for (const char* control : {"Lose/Retry", "Home/Play"}) {
        // The button comes up some time after the death or the previous tap, so it is awaited for
        // up to 5 seconds; a negative result means that the time ran out.
        ASSERT_GE(arena.RunUntil([&] { return CanPress(control); }, 5), 0) << control;
        arena.GetGame().Tap(control);
    }
    EXPECT_FALSE(isDrawn());
    arena.Throw({-1, 0.4f});
    EXPECT_TRUE(isDrawn());
}

TEST(Kunai, ABeaconShowsWhereItLiesUntilTheHeroComesForIt)
{
    Arena arena(Room::Dojo(), 60);
    const auto& beacon = *arena.GetKunai().GetObject().GetComponentBelow<Weapons::HeroWeapons::KunaiBeacon>();
    EXPECT_FALSE(beacon.IsShown()) << "in the hand";

    // Across the room: it flies, bounces off the far wall and comes to rest on the floor.
    arena.Throw({1, 0.2f});
    int shownInFlight = 0;
    arena.RunFor(0.4f, [&] { shownInFlight += beacon.IsShown() ? 1 : 0; });
    EXPECT_EQ(shownInFlight, 0);
    ASSERT_GE(arena.RunUntil([&] { return beacon.IsShown(); }, 6), 0) << "never shown where it lies";
    EXPECT_LT(arena.GetKunaiPosition().y, 0.8f) << "down on the floor";
    arena.RunFor(1);
    EXPECT_TRUE(beacon.IsShown()) << "it stays while the kunai waits";

    arena.Teleport();
    int shownSinceTap = 0;
    arena.RunFor(1, [&] { shownSinceTap += beacon.IsShown() ? 1 : 0; });
    // One sample may still show the beacon, as it need not be gone by the first look after the
    // tap.
    EXPECT_LE(shownSinceTap, 1) << "the tap takes it away";

    // Left lying when the attempt ends, it goes with it.
    arena.Throw({-1, -0.3f});
    ASSERT_GE(arena.RunUntil([&] { return beacon.IsShown(); }, 6), 0);
    arena.GetHero().SetDead();
    arena.RunFor(0.5f);
    EXPECT_FALSE(beacon.IsShown());
}

} // namespace
} // namespace CombatTests
