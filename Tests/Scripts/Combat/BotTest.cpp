#include "Tools/Driver/Bot.h"

#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Support/Arena.h"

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

TEST(Bot, BeatsEveryBoss)
{
    constexpr double Enough = 30; // Seconds of game time: each fight takes about ten.
    for (const int level : {6, 12, 18, 24, 30, 36, 42}) {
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
