/*
 * Plays whole attempts with the three kinds of ninja and checks when they throw, at whom, in which
 * pose, and what is left after a death, a retry or a revive. Most tests describe a room, place
 * ninjas in it as YAML, build an arena from it and step it at a fixed 60 frames a second until a
 * condition holds or a time limit runs out. Ninjas and their weapons are looked up through the
 * level manager, so an arena has to exist first. The last test needs no arena, as it calls the
 * pose function directly.
 */
#include "Scripts/Characters/Ninja/KunaiNinja.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::Ninja::KunaiNinja;
using Characters::Ninja::RangerNinja;
using Weapons::EnemyWeapons::EnemyWeaponMissile;

namespace NinjaTests {
using namespace Testing;
namespace {

constexpr int FramesPerSecond = 60;
constexpr float Frame = 1.0f / FramesPerSecond;
/// From the start of the attempt: the cool-down, the turn, and the wind-up's turn before the throwing state.
constexpr float ThrowingStateTime = 1.5f + 0.01f + 0.25f;
constexpr float ReleaseDelay = 1.1f; ///< From the throwing state to the release.

// These are template names, and one test also compares them as text to single out the plain
// ranger.
constexpr const char* Kinds[] = {"RangerNinja", "KunaiNinja", "SpearNinja"};

/// A room 4.5 wide, narrow enough that the camera sees all of it across.
Room Narrow()
{
    // Each box is given by its lower left and upper right corner. The floor's top is at 0, the
    // ceiling is at 12 and the side walls face each other at -2.25 and 2.25. The side walls reach
    // half a unit into floor and ceiling, so the corners have no gaps.
    Room room;
    room.walls = {
        {{-6, -4}, {6, 0}},
        {{-6, 12}, {6, 16}},
        {{-6, -0.5f}, {-2.25f, 12.5f}},
        {{2.25f, -0.5f}, {6, 12.5f}},
    };
    return room;
}

/// Where a ninja stands and where the hero stands, so that he throws level, down or up.
struct Stand {
    const char* name;
    Vec2 hero;
    Vec2 ninja;
    std::vector<Box> ledges;
    std::string pose; ///< Of a kunai ninja's next throw, after one from here.
};

// A figure on a ledge has the height of the ledge's top as its y, so he starts out standing on it:
// 4 for the ninja, 3 for the hero.
const Stand Stands[] = {
    {"level, the hero to the left", {-1.7f, 0}, {1.7f, 0}, {}, "Throw"},
    {"level, the hero to the right", {1.7f, 0}, {-1.7f, 0}, {}, "Throw"},
    {"from a ledge down to the hero", {-1.9f, 0}, {-0.25f, 4}, {{{-0.4f, 3.5f}, {2.75f, 4}}}, "Throw Down"},
    {"up to the hero on a ledge", {-0.6f, 3}, {1.7f, 0}, {{{-2.75f, 2.5f}, {-0.35f, 3}}}, "Throw Up"},
};

// Writes one list item for the room's extra content. The ninja faces left unless told otherwise,
// so where the hero is to the right he has to turn before he throws.
std::string Placement(const char* kind, const Vec2& at, const char* facing = "left")
{
    return fmt::format("  - {{template: Characters/Ninja/{}, at: [{}, {}], facing: {}}}\n", kind, at.x, at.y, facing);
}

Room RoomFor(const Stand& stand, const char* kind)
{
    Room room = Narrow();
    room.walls.insert(room.walls.end(), stand.ledges.begin(), stand.ledges.end());
    room.hero = stand.hero;
    room.extra = Placement(kind, stand.ninja);
    return room;
}

// Reads the level as it is now, so a call after a retry finds the rebuilt ninjas and not the
// earlier ones.
std::vector<Ref<RangerNinja>> Ninjas()
{
    return Managers::LevelManager::Instance->currentDynamicObjects->GetObject().GetComponentsBelow<RangerNinja>();
}

// Dereferences the result unchecked, so the ninja has to hold a weapon of this type.
EnemyWeaponMissile& WeaponOf(const RangerNinja& ninja)
{
    return *ninja.GetEnemyWeapon<EnemyWeaponMissile>();
}

// Matching the prefix covers all three poses: "Throw", "Throw Up" and "Throw Down".
bool IsThrowing(const RangerNinja& ninja)
{
    return ninja.Animator->GetState().starts_with("Throw");
}

double Now()
{
    return Clock::Get().GetGameTime();
}

TEST(Ninja, ThrowsAtAHeroInViewOnHisTimingAndKillsHim)
{
    constexpr float Reach = 4; ///< Seconds of flight, at most, from the hand to the hero.
    constexpr float Tolerance = 3 * Frame;
    for (const char* kind : Kinds) {
        for (const Stand& stand : Stands) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, stand.name));
            Arena arena(RoomFor(stand, kind), FramesPerSecond);
            // Taken once the arena is built, because the expected times count from the start of
            // the attempt.
            const double start = Now();
            const RangerNinja& ninja = *Ninjas().at(0);

            ASSERT_GE(arena.RunUntil([&] { return IsThrowing(ninja); }, 4), 0) << "he never winds up";
            // The sum is 1.76 s and the tolerance three frames, or 0.05 s, so the state has to
            // begin between 1.71 and 1.81 s.
            EXPECT_NEAR(Now() - start, ThrowingStateTime, Tolerance);
            EXPECT_FALSE(arena.GetHero().isDead);
            // The flag is set when the hero is to the left of the ninja, or exactly level with him
            // in x.
            EXPECT_EQ(ninja.isFlip, stand.hero.x <= stand.ninja.x) << "he faces the hero";
            const double windUp = Now();
            ASSERT_GE(arena.RunUntil([&] { return WeaponOf(ninja).isRelease; }, 2), 0) << "he never throws";
            EXPECT_NEAR(Now() - windUp, ReleaseDelay, Tolerance);

            EXPECT_GE(arena.RunUntil([&] { return arena.GetHero().isDead; }, Reach), 0) << "the blade missed him";
            // The blade may fly on after the hit. The run goes on until it is gone and for one
            // second more, so that a late hit on the thrower would show.
            arena.RunUntil([&] { return WeaponOf(ninja).isDestroy; }, Reach);
            arena.RunFor(1);
            EXPECT_FALSE(ninja.isDead) << "he died of his own weapon";
        }
    }
}

TEST(Ninja, DoesNotThrowAtAHeroOutOfViewOrBehindAWall)
{
    // More than three times the 1.76 s a ninja needs to reach his throwing state, so one who can
    // see the hero would have thrown by then.
    constexpr float Watch = 6;
    Room far = Room::Hall();
    Room walled = Narrow();
    // This wall is 2.5 high and stands in the middle, between the hero at -1.7 and the ninjas at
    // 0.9, 1.5 and 2.1.
    walled.walls.push_back({{-0.3f, -0.5f}, {0.3f, 2.5f}});
    walled.hero = {-1.7f, 0};
    for (int i = 0; i < 3; ++i) {
        far.extra += Placement(Kinds[i], {4.5f + float(i), 0});
        walled.extra += Placement(Kinds[i], {0.9f + 0.6f * float(i), 0});
    }
    for (const auto& [name, room] : {std::pair{"out of view", far}, {"behind a wall", walled}}) {
        SCOPED_TRACE(name);
        Arena arena(room, FramesPerSecond);
        const std::vector ninjas = Ninjas();
        // With an empty list the loop below would check nothing and the test would pass.
        ASSERT_EQ(ninjas.size(), 3u);
        arena.RunFor(Watch, [&] {
            for (const Ref<RangerNinja>& ninja : ninjas)
                ASSERT_FALSE(IsThrowing(*ninja) || WeaponOf(*ninja).isRelease) << ninja->GetObject().GetName();
        });
        EXPECT_FALSE(arena.GetHero().isDead);
    }
}

TEST(Ninja, EachDiesToTheKunaiAndDropsHisWeapon)
{
    Room room = Narrow();
    room.hero = {-1.9f, 0};
    // The three stand in a row at -0.7, 0.5 and 1.7, on the hero's own level, so a single
    // horizontal throw can reach them all.
    for (int i = 0; i < 3; ++i)
        room.extra += Placement(Kinds[i], {-0.7f + 1.2f * float(i), 0});
    Arena arena(room, FramesPerSecond);
    arena.Throw({1, 0});
    // Shorter than the 1.76 s before a ninja's throwing state, so none of them can throw first.
    arena.RunFor(1.5f);
    for (const Ref<RangerNinja>& ninja : Ninjas()) {
        SCOPED_TRACE(ninja->GetObject().GetName());
        EXPECT_TRUE(ninja->isDead);
        EXPECT_TRUE(WeaponOf(*ninja).isDrop);
        EXPECT_FALSE(WeaponOf(*ninja).isRelease);
    }
    EXPECT_TRUE(Managers::GameManager::Instance->finishLevel) << "three kills win the level";
    EXPECT_FALSE(arena.GetHero().isDead);
}

TEST(Ninja, KilledDuringHisWindUpHeNeitherWindsUpNorThrows)
{
    constexpr float BeforeThrowingState = 0.1f; ///< Inside the wind-up's turn, which lasts 0.25 s.
    const Stand& stand = Stands[0];
    for (const char* kind : Kinds) {
        SCOPED_TRACE(kind);
        // The clock is fixed, so a second run reaches the throwing state at the same frame as the first.
        int framesToThrow = 0;
        {
            // The inner scope destroys this arena before the next one is built.
            Arena arena(RoomFor(stand, kind), FramesPerSecond);
            framesToThrow = arena.RunUntil([&] { return IsThrowing(*Ninjas().at(0)); }, 4);
            ASSERT_GT(framesToThrow, 0);
        }
        Arena arena(RoomFor(stand, kind), FramesPerSecond);
        RangerNinja& ninja = *Ninjas().at(0);
        // 0.1 s is 6 frames, so he is stopped 6 frames short of the throwing state. The turn of
        // 0.25 s takes 15 frames, which puts the kill inside it.
        arena.GetGame().RunFrames(framesToThrow - int(BeforeThrowingState * FramesPerSecond));
        ASSERT_FALSE(IsThrowing(ninja));
        ninja.SetDead();
        // Long enough for the rest of the wind-up, the release and a whole further cycle, had his
        // death not stopped them.
        arena.RunFor(4, [&] { ASSERT_FALSE(IsThrowing(ninja) || WeaponOf(ninja).isRelease); });
        EXPECT_FALSE(arena.GetHero().isDead);
    }
}

TEST(Ninja, TheKunaiNinjasPoseFollowsHisPreviousThrow)
{
    for (const char* kind : Kinds) {
        for (const Stand& stand : Stands) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, stand.name));
            // The plain ranger has one pose for every direction. The other two kinds show where
            // the previous throw went, so they need a second throw to be told apart.
            const bool isRanger = std::string_view(kind) == "RangerNinja";
            Arena arena(RoomFor(stand, kind), FramesPerSecond);
            const RangerNinja& ninja = *Ninjas().at(0);
            Managers::GameManager& game = *Managers::GameManager::Instance;

            ASSERT_GE(arena.RunUntil([&] { return IsThrowing(ninja); }, 4), 0);
            EXPECT_EQ(ninja.Animator->GetState(), isRanger ? "Throw" : "Throw Up") << "the first throw goes high";
            ASSERT_GE(arena.RunUntil([&] { return WeaponOf(ninja).isRelease; }, 2), 0);
            // The blade passes through a hero whose attempt has ended: this one lets it by, as if he had dodged.
            game.finishLevel = true;
            ASSERT_GE(arena.RunUntil([&] { return WeaponOf(ninja).isDestroy; }, 4), 0);
            // Lowered only once the blade is gone, so that the first throw cannot still kill the
            // hero. The second throw needs the attempt running again to do so.
            game.finishLevel = false;

            ASSERT_GE(arena.RunUntil([&] { return IsThrowing(ninja); }, 4), 0);
            EXPECT_EQ(ninja.Animator->GetState(), isRanger ? "Throw" : stand.pose);
            EXPECT_GE(arena.RunUntil([&] { return arena.GetHero().isDead; }, 6), 0);
            arena.RunFor(1);
            EXPECT_FALSE(ninja.isDead);
        }
    }
}

TEST(Ninja, ARetryOrReviveInTheMiddleOfAThrowLeavesNothingBehind)
{
    enum class When { WindingUp, InFlight };
    struct Case {
        const char* name;
        When when;
        bool revive;
    };
    for (const Case& each :
         {Case{"retry while winding up", When::WindingUp, false}, Case{"retry in flight", When::InFlight, false},
          Case{"revive while winding up", When::WindingUp, true}, Case{"revive in flight", When::InFlight, true}}) {
        for (const char* kind : Kinds) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, each.name));
            Arena arena(RoomFor(Stands[0], kind), FramesPerSecond);
            // A Ref and not a plain reference, because a retry destroys the ninja. The Ref then
            // tests as false, which is checked below.
            const Ref<RangerNinja> ninja = Ninjas().at(0);
            const auto reached = [&] {
                return each.when == When::WindingUp ? IsThrowing(*ninja) : WeaponOf(*ninja).isRelease;
            };
            // The limit covers both moments: the throwing state comes at about 1.76 s and the
            // release 1.1 s later, at about 2.86 s.
            ASSERT_GE(arena.RunUntil(reached, 4), 0);
            Managers::GameManager& game = *Managers::GameManager::Instance;
            if (each.revive) {
                // A revive needs a lost attempt: the hero falls to something else, and the throw goes on.
                arena.GetHero().SetDead();
                arena.GetGame().RunFrames(1);
                game.Revive();
            } else {
                game.Retry();
            }
            arena.RunFor(3);
            // After a revive the only demand is that three more seconds run through. After a retry
            // the old ninja must be gone, with exactly one new one in his place holding a ready
            // weapon.
            if (!each.revive) {
                EXPECT_FALSE(ninja) << "the retry rebuilt him";
                ASSERT_EQ(Ninjas().size(), 1u);
                EXPECT_TRUE(WeaponOf(*Ninjas()[0]).isReady);
            }
        }
    }
}

TEST(KunaiNinja, NamesThePoseByTheAngleFromStraightUp)
{
    // Sine gives x and cosine gives y, so 0 degrees is straight up, 90 is right and -90 is left.
    const auto toward = [](float degrees) {
        return Vec3{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0};
    };
    // The borders lie at 60 and 120 degrees and are tried a tenth of a degree to either side. A
    // zero vector has no angle and counts as up. The last one is only 1e-9 long but does point
    // down, so it must not be taken for zero.
    for (const auto& [direction, side] : {std::pair{Vec3{0}, "Up"},
                                          {toward(0), "Up"},
                                          {toward(59.9f), "Up"},
                                          {toward(60.1f), ""},
                                          {toward(-90), ""},
                                          {toward(119.9f), ""},
                                          {toward(120.1f), "Down"},
                                          {toward(180), "Down"},
                                          {Vec3{0, -1e-9f, 0}, "Down"}}) {
        SCOPED_TRACE(fmt::format("({}, {})", direction.x, direction.y));
        EXPECT_EQ(KunaiNinja::GetStringDirection(direction), side);
    }
}

} // namespace
} // namespace NinjaTests
