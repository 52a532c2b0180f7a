#include "Tools/Driver/Monkey.h"

#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Support/Clocked.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Bot.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t Seed = 20;
constexpr std::int64_t Frames = 30000; ///< About eight minutes of a careless player.

Driver::Monkey::Report RunMonkey(const Testing::Headless& headless, std::int64_t frames)
{
    return Driver::Monkey({headless.Settings(), Seed, frames}).Run();
}

TEST(Monkey, ACarelessPlayerBreaksNothingAndTheGameCanBePlayedOn)
{
    const Testing::Headless headless;
    const Driver::Monkey::Report report = RunMonkey(headless, Frames);
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << fault;
    EXPECT_TRUE(report.playedOn);
    EXPECT_GE(report.frames, Frames);
    // It got about: into attempts and out of them, and through more than the first screens.
    EXPECT_GE(report.levels.size(), 2u);
    EXPECT_GE(report.wins + report.losses, 2);
    EXPECT_GE(report.screens.size(), 4u) << report.ToJson().dump();
}

TEST(Monkey, ARunIsRepeatedByItsSeed)
{
    constexpr std::int64_t Short = 4000;
    std::vector<nlohmann::ordered_json> runs;
    for (int run = 0; run < 2; ++run) {
        const Testing::Headless headless;
        nlohmann::ordered_json report = RunMonkey(headless, Short).ToJson();
        report.erase("errors"); // Their wording may hold real times.
        runs.push_back(report);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(Monkey, OnlyTheWorldIsHeldToTheBoundsOfTheLevelsNotTheScreensOfALongNarrowWindow)
{
    // The first two at the ends of what the game's window may be.
    for (const Engine::PixelSize screen : {Engine::PixelSize{100, 8192}, {8192, 100}, {540, 1170}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        const Testing::Headless headless(screen);
        Driver::Playtest game(headless.Settings(), 60, false);
        ASSERT_TRUE(Testing::RunUntil(
            game, [] { return Managers::GameManager::Instance && Managers::LevelManager::Instance->levelLoaded; },
            1200));
        // The first level's lesson shows a card, which so narrow a window places tens of thousands of canvas units up.
        Managers::GameManager::Instance->Play();
        for (int frame = 0; frame < 600; frame += 10) {
            if (frame == 300) {
                EXPECT_TRUE(game.Tap("Tutorial/Close"));
            }
            game.RunFrames(10);
            EXPECT_EQ(Driver::Monkey::FindOutOfTheWorld(), std::nullopt) << frame;
        }
        Managers::LevelManager::Instance->currentHero->GetObject().SetPosition({0, 20000, 0});
        EXPECT_NE(Driver::Monkey::FindOutOfTheWorld(), std::nullopt);
    }
}

/// The moves of an attempt, as the screens would make them.
void Play(Driver::Playtest&)
{
    Managers::GameManager::Instance->Play();
}

void Lose(Driver::Playtest& game)
{
    Managers::LevelManager::Instance->currentHero->SetDead();
    Testing::RunFor(game, 0.3);
}

void KillTheEnemies(Driver::Playtest&)
{
    for (const Engine::Ref<Characters::Enemy>& enemy : Managers::LevelManager::Instance->currentEnemies)
        enemy->SetDead();
}

void Revive(Driver::Playtest& game)
{
    Managers::GameManager::Instance->Revive();
    game.RunFrames(1);
}

void Retry(Driver::Playtest& game)
{
    Managers::GameManager::Instance->Retry();
    game.RunFrames(1);
}

TEST(Monkey, ARevivedAttemptEndsLikeAnyOtherButAnAttemptThatWasNeverStartedCannotEnd)
{
    using Move = void (*)(Driver::Playtest&);
    struct Case {
        const char* name;
        std::vector<Move> moves;
        int wins;
        int losses;
        std::optional<std::string> fault;
    };
    // On a level of several enemies, below the first level of interstitials, so that a retry comes at once.
    constexpr int Level = 3;
    const std::string neverStarted = "an attempt at level 3 was won that was never started";
    for (const Case& test : {
             Case{"a loss, a revive and a win", {Play, Lose, Revive, KillTheEnemies}, 1, 1, {}},
             Case{"a loss, a revive and a loss", {Play, Lose, Revive, Lose}, 0, 2, {}},
             // The revive finds every enemy dead, and wins in the frame it revives.
             Case{"a revive after the last enemy fell", {Play, Lose, KillTheEnemies, Revive}, 1, 1, {}},
             Case{"a win with no Play", {KillTheEnemies}, 1, 0, neverStarted},
             Case{"a win after a retry with no Play", {Play, Lose, Retry, KillTheEnemies}, 1, 1, neverStarted},
         }) {
        SCOPED_TRACE(test.name);
        const Testing::Headless headless;
        Driver::Playtest::SaveAtLevel(headless.DataFolder(), Level);
        Driver::AttemptWatch watch;
        Driver::Playtest game(headless.Settings(), 60, false);
        watch.Follow();
        ASSERT_TRUE(Testing::RunUntil(
            game, [] { return Managers::GameManager::Instance && Managers::LevelManager::Instance->levelLoaded; },
            1200));
        for (const Move move : test.moves)
            move(game);
        game.RunFrames(1);
        EXPECT_EQ(watch.TakeFault(), test.fault);
        EXPECT_EQ(watch.GetTally().wins, test.wins);
        EXPECT_EQ(watch.GetTally().losses, test.losses);
    }
}

TEST(Monkey, TheWayOnLeadsFromEitherLoseScreenToTheNextAttempt)
{
    constexpr int MostFrames = 600;
    // The second loss in a row offers a revive, and "no thanks" in place of the retry.
    for (const auto& [name, losses] : {std::pair{"a first loss", 1}, {"a second loss in a row", 2}}) {
        SCOPED_TRACE(name);
        const Testing::Headless headless;
        Driver::Playtest::SaveAtLevel(headless.DataFolder(), 3);
        Driver::Playtest game(headless.Settings(), 60, false);
        ASSERT_TRUE(Testing::RunUntil(
            game, [] { return Managers::GameManager::Instance && Managers::LevelManager::Instance->levelLoaded; },
            1200));
        for (int loss = 0; loss < losses; ++loss) {
            if (loss > 0)
                Retry(game);
            Play(game);
            Lose(game);
        }
        int frames = 0;
        for (; frames < MostFrames && !Driver::Bot::CanPlay(); ++frames) {
            if (const std::optional<Driver::Control> onward = Driver::Playtest::FindWayOn())
                game.Tap(onward->name);
            else
                game.RunFrames(1);
        }
        EXPECT_TRUE(Driver::Bot::CanPlay());
    }
}

} // namespace
