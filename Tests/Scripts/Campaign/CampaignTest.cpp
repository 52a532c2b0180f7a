#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tests/Support/Clocked.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using namespace Engine;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int Goal = 45;        ///< Past the last level, into the levels drawn at random.
constexpr int MostAttempts = 4; ///< At one level, before the run is given up.

int Number(const std::string& name)
{
    return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name).Get();
}

bool CanPress(std::string_view control)
{
    return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
}

/// A new player's whole run, by touch alone, through whatever the game puts up on the way.
class Campaign : public testing::Test {
protected:
    Campaign()
    {
        Services::Providers::UseAds(
            [] { return std::make_unique<Services::LocalAdNetwork>(Services::LocalAdNetwork::Mode::Ready); });
    }
    ~Campaign() override
    {
        _game.reset();
        Services::Providers::Reset();
    }

    /// Presses the first of the controls that a player would press now, and says which. Empty when none came up.
    std::string PressNext()
    {
        // In the order that a player deals with them: what covers the screen first.
        const std::vector<std::string> wanted{Driver::Playtest::AdClose,
                                              "Tutorial/Close",
                                              "RateUs/Star5",
                                              "RateUs/Rate",
                                              "RateUs/Later",
                                              "SkinAlert/Close",
                                              "Win/Earn",
                                              "Win/Close",
                                              "Lose/Retry",
                                              "Lose/NoThanks",
                                              "Home/Play"};
        std::string chosen;
        Testing::RunUntil(
            *_game,
            [&] {
                for (const std::string& control : wanted) {
                    // Every other win is spun for more coins; the rest are only closed.
                    if (control == "Win/Earn" && !_spinNext)
                        continue;
                    if (control == "RateUs/Star5" && _rated)
                        continue;
                    if (CanPress(control)) {
                        chosen = control;
                        return true;
                    }
                }
                return false;
            },
            30 * FramesPerSecond);
        if (chosen.empty())
            return chosen;
        _rated = _rated || chosen == "RateUs/Star5";
        if (chosen.starts_with("Win/"))
            _spinNext = !_spinNext;
        _game->Tap(chosen);
        _game->RunFrames(10);
        return chosen;
    }

    Testing::Headless _headless;
    std::optional<Driver::Playtest> _game;
    bool _spinNext = true;
    bool _rated = false;
};

TEST_F(Campaign, ANewPlayerWinsEveryLevelByTouchWithAConsistentSaveAndNeverOwesCoins)
{
    _game.emplace(_headless.Settings(), FramesPerSecond, false);
    std::map<int, int> attempts;
    std::vector<std::string> seen;
    std::set<int> tutorials; ///< The levels whose card was closed, after a retry too.
    while (Number("game_CurrentLevelId") < Goal) {
        const std::string pressed = PressNext();
        if (pressed.empty()) {
            std::string controls;
            for (const Driver::Control& control : Driver::Playtest::FindControls())
                controls += " " + control.name;
            FAIL() << "nothing to press at level " << Number("game_CurrentLevelId") << "; offered:" << controls;
        }
        ASSERT_GE(Number("game_Coins"), 0) << "after " << pressed;
        if (std::ranges::find(seen, pressed) == seen.end())
            seen.push_back(pressed);
        if (pressed != "Home/Play" && pressed != "Lose/Retry")
            continue;

        const int level = Number("game_CurrentLevelId");
        ASSERT_LE(++attempts[level], MostAttempts) << "level " << level << " is lost every time";
        // A tutorial's card holds the aim back until it is closed.
        Testing::RunUntil(
            *_game, [] { return Driver::Bot::CanPlay() || CanPress("Tutorial/Close"); }, 5 * FramesPerSecond);
        if (CanPress("Tutorial/Close") && _game->Tap("Tutorial/Close"))
            tutorials.insert(level);
        if (!Testing::RunUntil(*_game, Driver::Bot::CanPlay, 5 * FramesPerSecond))
            continue;
        Driver::Bot bot(*_game);
        bot.Play(120);
        // A lost attempt is retried; one that never ends stops the run.
        ASSERT_TRUE(Managers::GameManager::Instance->finishLevel) << "level " << level << ": " << bot.DescribeEnding();
        if (Managers::LevelManager::Instance->currentHero->isDead)
            std::printf("level %d: %s\n", level, bot.DescribeEnding().c_str());
    }

    EXPECT_EQ(Number("game_CurrentLevelId"), Goal);
    // The save on disk says the same as the game.
    _game->RunFrames(FramesPerSecond);
    nlohmann::json save;
    std::ifstream(_headless.DataFolder() / "save.json") >> save;
    EXPECT_EQ(save["gameData"]["CurrentLevelId"], Goal);
    EXPECT_EQ(save["gameData"]["Coins"], Number("game_Coins"));
    EXPECT_GE(Number("game_Coins"), 0);
    EXPECT_EQ(tutorials, (std::set<int>{1, 2}));
    for (const char* screen : {"Ad/Close", "Win/Earn", "Win/Close", "RateUs/Star5", "SkinAlert/Close"})
        EXPECT_NE(std::ranges::find(seen, screen), seen.end()) << "the run never met " << screen;
}

} // namespace
