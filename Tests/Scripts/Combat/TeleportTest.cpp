/*
 * Lays the kunai at fixed and at random places in a room, teleports the hero to it and checks that
 * he arrives on its side of the walls, is not flung away and comes to rest. One function carries
 * out a whole teleport and returns a record, which the fixed places check by expectations and the
 * random ones by counting failures. The trials of one clocking share an arena, so each starts
 * where the last one left the hero, with normal time restored.
 */
#include "Engine/Core/Random.h"
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

#include <array>

using namespace Engine;

namespace CombatTests {
using namespace Testing;
namespace {

// Added to or taken from the coordinate of a surface to lay the kunai right against it: beside the
// wall at x = 4 its centre is at 3.87.
constexpr float KunaiRadius = 0.13f;
// The states that count as rest, provided that the hero is almost still as well.
constexpr std::array<std::string_view, 4> Settled{"Ground Idle", "Ground Landing", "Wall Slip", "Wall Landing"};

/// A frame rate, and whether the hero is left in the slow motion that a tap leaves him in.
struct Clocking {
    const char* name;
    int framesPerSecond;
    bool slow;
};

constexpr Clocking Clockings[] = {
    {"30 fps", 30, false}, {"60 fps", 60, false}, {"120 fps", 120, false}, {"slow motion", 60, true}};

/// What became of the hero after one teleport.
struct Arrival {
    // A wall lies between the kunai's place and the hero's chest.
    bool wrongSide = false;
    // True if a single sample found the chest outside the room or within a wall, even if he came
    // back.
    bool leftRoom = false;
    float launch = 0; ///< The most that he sped up, up or sideways, beyond what he had before.
    bool settled = false;
    std::string state;
};

/// Throws, lets the hero come to rest, lays the kunai at `place` and taps.
Arrival TeleportTo(Arena& arena, const Room& room, const Vec2& place, const Vec2& throwDirection, bool slow)
{
    // The kunai has to be out for a tap to teleport. The direction affects where the hero and his
    // pose end up, not the place, which is set by hand below.
    arena.Throw(throwDirection);
    // The result is not looked at: after 3 seconds the trial goes on even if he still moves, and
    // the speed he has then is allowed for through `before`.
    arena.RunUntil([&] { return glm::length(arena.GetHero().GetRigidBody()->GetVelocity()) < 0.01f; }, 3);
    arena.GetKunai().GetObject().SetPosition({place, 0});
    // Without this the kunai would keep the speed of its flight and drift from the place before
    // the tap.
    arena.GetKunaiBody().SetVelocity(Vec3{0});
    const Vec3 before = arena.GetHero().GetRigidBody()->GetVelocity();
    arena.Teleport();
    arena.RunUntil([&] { return !arena.GetHero().IsTeleporting(); }, 0.1f);
    // The tap leaves slow motion on, and the plain frame rates are meant to be watched at normal
    // speed.
    if (!slow)
        Managers::TimeManager::Instance->DisableSlowMotion(false);

    Arrival arrival;
    arena.RunFor(0.05f);
    arrival.wrongSide = room.IsCrossed(place, arena.GetChest(), 0.05f);
    // From under the ceiling, clinging to a wall all the way down, he takes some 4 s.
    arena.RunFor(slow ? 0.3f : 5.0f, [&] {
        const Vec3 velocity = arena.GetHero().GetRigidBody()->GetVelocity();
        // Rising counts beyond the rise he had before, sideways speed in either direction. From
        // rest, a velocity of (-1.5, 0.4) gives 1.5, while falling adds nothing.
        arrival.launch = std::max(
            {arrival.launch, velocity.y - std::max(before.y, 0.0f), std::abs(velocity.x) - std::abs(before.x)});
        arrival.leftRoom =
            arrival.leftRoom || !room.Inside().Contains(arena.GetChest()) || room.FindWall(arena.GetChest()) != nullptr;
    });
    // In slow motion 0.3 s is enough to see the arrival but not to land, so normal time is
    // restored and he gets 5 more seconds before his rest is judged.
    if (slow) {
        Managers::TimeManager::Instance->DisableSlowMotion(false);
        arena.RunFor(5);
    }
    arrival.state = arena.GetHeroState();
    arrival.settled = std::ranges::count(Settled, arrival.state) > 0 &&
                      glm::length(arena.GetHero().GetRigidBody()->GetVelocity()) < 0.05f;
    return arrival;
}

// The random test applies the same four limits in a condition of its own, so a change here belongs
// there too.
void ExpectSafe(const Arrival& arrival)
{
    EXPECT_FALSE(arrival.wrongSide);
    EXPECT_FALSE(arrival.leftRoom);
    EXPECT_LE(arrival.launch, 1.0f);
    EXPECT_TRUE(arrival.settled) << arrival.state;
}

TEST(Teleport, TheHeroArrivesBesideTheKunaiWhereverItLies)
{
    const Room room = Room::Dojo();
    const std::pair<const char*, Vec2> places[] = {
        {"on the floor", {0, KunaiRadius}},
        {"in a corner", {-4 + KunaiRadius, KunaiRadius}},
        {"against a wall", {4 - KunaiRadius, 5}},
        {"on a ledge", {-2, 3.5f + KunaiRadius}},
        {"at the tip of a ledge", {2.45f, 7 + KunaiRadius}},
        {"beside the end of a ledge", {2.5f + KunaiRadius, 6.75f}},
        {"under a ledge", {1.5f, 6.5f - KunaiRadius}},
        {"where a ledge meets the wall", {-4 + KunaiRadius, 3.5f + KunaiRadius}},
        {"under the ceiling", {-2, 14 - KunaiRadius}},
        {"under a low ceiling, by a wall", {4 - KunaiRadius, 11 - KunaiRadius}},
        {"in the air", {-1, 9}},
    };
    for (const Clocking& clocking : Clockings) {
        Arena arena(room, clocking.framesPerSecond);
        for (const auto& [name, place] : places) {
            SCOPED_TRACE(fmt::format("{}, {}", clocking.name, name));
            ExpectSafe(TeleportTo(arena, room, place, {0, -1}, clocking.slow));
        }
    }
}

/// A point where the kunai could be: clear of the walls, and half the time touching one.
Vec2 ChoosePlace(const Room& room, RandomStream& random)
{
    const Box inside = room.Inside();
    // Draws again until a point fits. Moving a point to a wall's face changes one coordinate only,
    // so it may still lie in another wall or outside the room.
    for (;;) {
        Vec2 place{random.Range(inside.from.x, inside.to.x), random.Range(inside.from.y, inside.to.y)};
        // With whole numbers both ends can come up: 0 or 1 here, and 0 to 3 below for the four
        // faces of the wall.
        if (random.Range(0, 1) == 1) {
            const Box& wall = random.Pick(room.walls);
            switch (random.Range(0, 3)) {
            case 0: place.y = wall.to.y + KunaiRadius; break;
            case 1: place.y = wall.from.y - KunaiRadius; break;
            case 2: place.x = wall.to.x + KunaiRadius; break;
            default: place.x = wall.from.x - KunaiRadius; break;
            }
        }
        // A point against a wall is exactly 0.13 from it. Asking for 0.12 keeps rounding from
        // rejecting the very places that touch.
        if (inside.Contains(place, KunaiRadius - 0.01f) && !room.FindWall(place, -(KunaiRadius - 0.01f)))
            return place;
    }
}

TEST(Teleport, ManyRandomTeleportsAreAllSafe)
{
    constexpr int Trials = 50;
    const Room room = Room::Dojo();
    for (const Clocking& clocking : Clockings) {
        SCOPED_TRACE(clocking.name);
        Arena arena(room, clocking.framesPerSecond, 3);
        // The places and angles repeat from run to run and are drawn anew in the same order for
        // each clocking.
        RandomStream random(5);
        int failures = 0;
        for (int i = 0; i < Trials; ++i) {
            const Vec2 place = ChoosePlace(room, random);
            const float angle = random.Range(0.0f, 360.0f);
            const Arrival arrival = TeleportTo(
                arena, room, place, {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))}, clocking.slow);
            // Tested in one condition, so that a bad trial gives one message with its place and
            // all values, and the remaining trials still run.
            if (arrival.wrongSide || arrival.leftRoom || arrival.launch > 1 || !arrival.settled) {
                ++failures;
                ADD_FAILURE() << fmt::format("to ({}, {}): wrong side {}, left the room {}, launched {}, {}", place.x,
                                             place.y, arrival.wrongSide, arrival.leftRoom, arrival.launch,
                                             arrival.state);
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

} // namespace
} // namespace CombatTests
