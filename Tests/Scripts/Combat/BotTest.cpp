#include "Tools/Driver/Bot.h"

#include "App/Game.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Template.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/Level.h"
#include "Scripts/Managers/LevelManager.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tests/Support/Arena.h"
#include "Tools/Driver/RoomMap.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Engine;

namespace CombatTests {
using namespace Testing;
namespace {

/// Where everything that moves is, to the last bit.
std::vector<float> Snapshot(const Arena& arena)
{
    std::vector<float> numbers{float(Clock::Get().GetFrame())};
    for (const Collider* collider : Collider::All()) {
        const Vec3 position = collider->GetObject().GetPosition();
        numbers.insert(numbers.end(), {position.x, position.y, position.z});
    }
    const Vec2 kunai = arena.GetKunaiPosition();
    numbers.insert(numbers.end(), {kunai.x, kunai.y});
    return numbers;
}

TEST(Bot, WinsTheFirstLevelsAtEveryFrameRate)
{
    for (const int level : {1, 2, 3}) {
        for (const int framesPerSecond : {30, 60, 120}) {
            SCOPED_TRACE(fmt::format("level {} at {} fps", level, framesPerSecond));
            Arena arena(level, framesPerSecond);
            Driver::Bot bot(arena.GetGame());
            bot.Play(120);
            EXPECT_TRUE(Managers::GameManager::Instance->finishLevel);
            EXPECT_FALSE(arena.GetHero().isDead);
            for (const Ref<Characters::Enemy>& enemy : Managers::LevelManager::Instance->currentEnemies)
                EXPECT_TRUE(enemy->isDead);
            EXPECT_LE(bot.CountThrows(), 8);
        }
    }
}

/// The levels that the content marks as a boss's.
std::vector<int> FindBossLevels()
{
    const Headless headless;
    const App::Game game(headless.Settings());
    std::vector<int> levels;
    for (const int level : Driver::Playtest::ListLevels(headless.Settings().contentFolder)) {
        const Object& root = AssetLibrary::Get().Load<Template>(fmt::format("Levels/Level{}", level)).GetPrototype();
        if (root.GetComponent<Managers::Level>()->bossLevel)
            levels.push_back(level);
    }
    return levels;
}

TEST(Bot, BeatsEveryBoss)
{
    constexpr double Enough = 30; // Seconds of game time: each fight takes about ten.
    const std::vector<int> levels = FindBossLevels();
    ASSERT_FALSE(levels.empty());
    for (const int level : levels) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Arena arena(level, 60);
        Driver::Bot bot(arena.GetGame());
        const double start = Clock::Get().GetGameTime();
        // On the real-time clock, only so that a bot that stands about cannot hang the test.
        bot.Play(600);
        const double took = Clock::Get().GetGameTime() - start;
        EXPECT_TRUE(Managers::GameManager::Instance->finishLevel);
        EXPECT_FALSE(arena.GetHero().isDead);
        EXPECT_LT(took, Enough);
        std::printf("level %d: %d throws, %.1f s of game time\n", level, bot.CountThrows(), took);
    }
}

/// The house's advertisements, always ready, for as long as it lives.
struct HouseAds {
    HouseAds()
    {
        Services::Providers::UseAds(
            [] { return std::make_unique<Services::LocalAdNetwork>(Services::LocalAdNetwork::Mode::Ready); });
    }
    ~HouseAds() { Services::Providers::Reset(); }
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;
};

// Whatever moves on its own, a gunman on his beat or a turning girder, is somewhere else after each wait before Play.
TEST(Bot, WinsAfterAnyWaitOnTheHomeScreen)
{
    struct Case {
        int level;
        std::uint64_t seed;
        double wait; ///< Seconds on the home screen, after the advertisement that opens the game.
        PixelSize screen = Headless::PhoneSize;
        int framesPerSecond = 30;
    };
    // Level 29's girder turns as the player waits: a bank shot that misses drops the hero beside the baton mafia, or
    // its kick carries him off his ledge onto the mafia's.
    // Level 9's Arm Quibbon walks his ledge meanwhile: a bank shot off two walls that misses him leaves the kunai on
    // the spikes.
    for (const Case& test : {Case{35, 1, 0}, Case{35, 2, 10}, Case{35, 3, 20}, Case{29, 1, 15, {500, 1170}},
                             Case{29, 1, 0, {720, 960}, 60}, Case{9, 2, 10, Headless::PhoneSize, 60}, Case{9, 3, 20}}) {
        SCOPED_TRACE(fmt::format("level {}, seed {}, after {} s", test.level, test.seed, test.wait));
        const Headless headless(test.screen);
        Driver::Playtest::SaveAtLevel(headless.DataFolder(), test.level);
        // As the sweep plays: the advertisement that opens the game stops time until it is closed.
        const HouseAds ads;
        Driver::Playtest game(headless.Settings(test.seed), test.framesPerSecond, false);
        constexpr int BeforeTheClose = 300; // Frames: the advertisement is up by then.
        game.RunFrames(BeforeTheClose);
        ASSERT_TRUE(game.Tap(Driver::Playtest::AdClose));
        game.RunFrames(30 + int(std::lround(test.wait * test.framesPerSecond)));
        ASSERT_TRUE(game.Tap("Home/Play"));
        game.RunFrames(20);
        Driver::Bot bot(game);
        bot.Play(120);
        EXPECT_EQ(bot.DescribeEnding(), "won");
    }
}

/// One placement in a room of the test's own, as a line of YAML.
std::string Place(std::string_view templateName, Vec2 at, std::string_view more = {})
{
    return fmt::format("  - {{template: {}, at: [{}, {}]{}{}}}\n", templateName, at.x, at.y, more.empty() ? "" : ", ",
                       more);
}

/// The spikes along the whole floor of the dojo room.
std::string SpikedFloor()
{
    std::string spikes;
    constexpr int Spikes = 8;
    for (int spike = 0; spike < Spikes; ++spike)
        spikes += Place("Hazards/SpikeTrap", {float(spike) - 3.5f, 0});
    return spikes;
}

bool IsWon()
{
    return Managers::GameManager::Instance->finishLevel && !Managers::LevelManager::Instance->currentHero->isDead &&
           std::ranges::all_of(Managers::LevelManager::Instance->currentEnemies,
                               [](const Ref<Characters::Enemy>& enemy) { return enemy->isDead; });
}

TEST(Bot, WinsRoomsOfEachDangerWithoutDying)
{
    struct Case {
        const char* name;
        Room room;
        Vec2 hero;
        std::string placements;
        int mostThrows;
    };
    // Above the low ledge of the dojo room, where a straight throw from below is stopped by the free ledge.
    constexpr Vec2 HighLedge{1.5f, 7};
    const Case cases[] = {
        {"a shield turned to the hero",
         Room::Hall(),
         {-6.5f, 0},
         Place("Characters/Gangster/ShieldGangster", {3, 0}, "facing: left"),
         6},
        {"a crate in the way",
         Room::Hall(),
         {-6.5f, 0},
         Place("Hazards/WoodBox", {-2, 0}) + Place("Characters/HarmLessEnemy", {3, 0}),
         1},
        {"a bomb among three",
         Room::Hall(),
         {-6.5f, 0},
         Place("Hazards/Bomb", {2, 0}) + Place("Characters/HarmLessEnemy", {1.2f, 0}) +
             Place("Characters/HarmLessEnemy", {2.8f, 0}) + Place("Characters/HarmLessEnemy", {2, 1.6f}),
         2},
        {"a deadly bomb beside the hero",
         Room::Hall(),
         {-6.5f, 0},
         Place("Hazards/DeadlyBomb", {-5.5f, 0}) + Place("Characters/HarmLessEnemy", {3, 0}),
         6},
        {"a ranger who sees the hero",
         Room::Hall(),
         {-6.5f, 0},
         Place("Characters/Ninja/RangerNinja", {5, 0}, "facing: left"),
         3},
        {"spikes over the whole floor",
         Room::Dojo(),
         {-3, 3.5f},
         SpikedFloor() + Place("Characters/HarmLessEnemy", HighLedge),
         8},
        {"a beam across the room",
         Room::Dojo(),
         {-3, 0},
         Place("Hazards/Laser", {-3.7f, 5}, "cycle: 2") + Place("Characters/HarmLessEnemy", HighLedge),
         8},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Room room = each.room;
        room.hero = each.hero;
        room.extra = each.placements;
        Arena arena(room, 60);
        Driver::Bot bot(arena.GetGame());
        bot.Play(60);
        EXPECT_TRUE(IsWon()) << bot.DescribeEnding();
        EXPECT_LE(bot.CountThrows(), each.mostThrows);
    }
}

TEST(Bot, KnowsWhereALandingKills)
{
    Room room = Room::Dojo();
    room.hero = {-3.5f, 3.5f};
    room.extra = SpikedFloor() + Place("Hazards/Laser", {-3.7f, 5.8f}, "cycle: 2") +
                 Place("Characters/Mafia/ShieldBatonMafia", {-1, 3.5f}, "facing: left");
    Arena arena(room, 60);
    const Driver::RoomMap map;
    struct Case {
        const char* name;
        Vec2 chest;
        bool safe;
    };
    for (const Case& each : {
             Case{"on the low ledge, out of reach", {-3.5f, 3.95f}, true},
             Case{"within reach of the baton", {-1.6f, 3.95f}, false},
             Case{"over the spikes", {0, 2}, false},
             Case{"in the beam", {0, 5.8f}, false},
             Case{"above the beam with nothing beneath", {0, 9}, false},
             Case{"on the ledge above the beam", {1.5f, 7.45f}, true},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(map.IsSafeLanding(each.chest), each.safe);
    }
}

TEST(Bot, LandsInABeamsPathOnlyWhileItWillStayDarkUntilHeLeaves)
{
    // The beam crosses the left ledge at a standing hero's chest.
    constexpr Vec2 OnTheLedge{-3, 4};
    constexpr float Stay = 0.6f; // Seconds of game time that the bot gives itself to land and leave.
    // A beam that is dark too briefly to land and leave is as deadly as one that never goes dark.
    for (auto [cycle, timed] : {std::pair{"1.5", true}, {"0.4", false}, {"0", false}}) {
        SCOPED_TRACE(fmt::format("cycle {}", cycle));
        Room room = Room::Dojo();
        room.extra = Place("Hazards/Laser", {-3.7f, 4}, fmt::format("cycle: {}", cycle));
        Arena arena(room, 30);
        Driver::BeamClock clock;
        const auto watch = [&] { clock.Watch(); };
        arena.RunFor(1, watch);
        EXPECT_FALSE(Driver::RoomMap(&clock).IsSafeLanding(OnTheLedge)) << "a beam not yet watched for a round";
        arena.RunFor(6, watch);
        EXPECT_EQ(Driver::RoomMap(&clock).IsSafeLanding(OnTheLedge), timed);

        // Each moment that it calls a landing safe is followed by as long a dark.
        const Blocks::Laser& laser = *World::Get().GetRoot().GetComponentsBelow<Blocks::Laser>().front();
        std::vector<std::pair<double, bool>> lit;
        std::vector<double> safe;
        arena.RunFor(6, [&] {
            clock.Watch();
            lit.emplace_back(Clock::Get().GetGameTime(), laser.IsOn());
            if (Driver::RoomMap(&clock).IsSafeLanding(OnTheLedge, Driver::Timing::Now))
                safe.push_back(Clock::Get().GetGameTime());
        });
        EXPECT_EQ(safe.empty(), !timed);
        for (const double moment : safe) {
            for (const auto& [time, on] : lit)
                EXPECT_FALSE(on && time >= moment && time <= moment + Stay) << moment << " is lit at " << time;
        }
    }
}

TEST(Bot, ABankShotThatItFindsKillsWhereNoStraightThrowCan)
{
    // A pillar from the floor stands between the hero and the enemy; the way round is off the ceiling.
    Room room = Room::Hall();
    room.walls.push_back({{-1, -0.5f}, {-0.5f, 4.5f}});
    room.hero = {-5, 0};
    room.extra = Place("Characters/HarmLessEnemy", {2.5f, 0});
    Arena arena(room, 60);
    const Driver::RoomMap map;
    const Vec2 chest = arena.GetChest();
    const auto any = [](const Vec2&) { return true; };
    ASSERT_TRUE(map.FindStraightThrow(chest, any).kills.empty());
    const Driver::Flight bank = map.FindBankShot(chest, any);
    ASSERT_EQ(bank.kills.size(), 1U);
    EXPECT_GE(bank.bounces, 1);
    arena.Throw(bank.direction);
    EXPECT_GE(arena.RunUntil(IsWon, 3), 0);
}

TEST(Bot, TheSameSeedAndInputGiveTheSameRun)
{
    const auto play = [](std::uint64_t seed) {
        Arena arena(3, 60, seed);
        Driver::Bot(arena.GetGame()).Play(120);
        // The ragdolls go on falling after the win.
        arena.RunFor(1);
        return Snapshot(arena);
    };
    const std::vector<float> first = play(4);
    EXPECT_EQ(first, play(4));
    EXPECT_NE(first, play(5));
}

} // namespace
} // namespace CombatTests
