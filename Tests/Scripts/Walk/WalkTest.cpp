#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/VideoManager.h"
#include "Scripts/Panels/SkinAlertPanel.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Providers.h"
#include "Tests/Support/Clocked.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

using namespace Engine;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int RateLevel = 5;  ///< Asked for after the win of level 4.
constexpr int BoughtSkin = 7; ///< Bought with the coins a new player starts with.
constexpr int AdSkin = 4;     ///< Unlocked by a rewarded advertisement.

/// A new player from a fresh data folder, over the house advertisements, touching the game and nothing else.
class Walk : public testing::Test {
protected:
    Walk()
    {
        Services::Providers::UseAds(
            [] { return std::make_unique<Services::LocalAdNetwork>(Services::LocalAdNetwork::Mode::Ready); });
        std::ofstream(_headless.DataFolder() / "remote-config.json")
            << nlohmann::json{{"showRateLevelData", std::to_string(RateLevel)}};
    }
    ~Walk() override
    {
        _game.reset();
        Services::Providers::Reset();
    }

    void Launch()
    {
        _game.reset();
        _game.emplace(_headless.Settings(), FramesPerSecond, false);
        ASSERT_TRUE(RunUntil([] { return Managers::LevelManager::Instance && Levels().levelLoaded; }, 20));
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds)
    {
        return Testing::RunUntil(*_game, condition, int(std::ceil(seconds * FramesPerSecond)));
    }
    void RunFor(double seconds) { _game->RunFrames(int(seconds * FramesPerSecond)); }

    static bool CanPress(std::string_view control)
    {
        return std::ranges::count(Driver::Playtest::FindControls(), control, &Driver::Control::name) > 0;
    }
    /// Waits for the control as a player would, closing any advertisement that comes up meanwhile, and presses it.
    void Tap(const std::string& control)
    {
        const bool found = RunUntil(
            [&] {
                if (control != Driver::Playtest::AdClose && Driver::Playtest::IsAdUp() &&
                    CanPress(Driver::Playtest::AdClose))
                    _game->Tap(Driver::Playtest::AdClose);
                return CanPress(control);
            },
            10);
        ASSERT_TRUE(found) << "no " << control << " to press";
        ASSERT_TRUE(_game->Tap(control));
    }
    /// Watches a rewarded advertisement to its end, and closes it.
    void WatchAd()
    {
        ASSERT_TRUE(RunUntil(Driver::Playtest::IsAdUp, 2));
        RunFor(Services::LocalAdNetwork::RewardCountdown + 0.5);
        Tap(Driver::Playtest::AdClose);
        RunFor(0.5);
    }

    /// From the home screen to the win screen, closed. A tutorial's card must be playing its video meanwhile.
    void PlayAndWin(std::optional<Video> tutorial = {})
    {
        Tap("Home/Play");
        if (tutorial) {
            const VideoPlayer* player = Managers::VideoManager::Instance().GetVideoPlayer(*tutorial);
            ASSERT_NE(player, nullptr);
            ASSERT_TRUE(player->IsPrepared());
            RunFor(1);
            const int shown = player->GetFramesShown();
            EXPECT_GT(shown, 0);
            RunFor(0.5);
            EXPECT_GT(player->GetFramesShown(), shown) << "the video plays on";
        }
        Driver::Bot::CloseTutorialCard(*_game);
        ASSERT_TRUE(RunUntil(Driver::Bot::CanPlay, 5));
        Driver::Bot(*_game).Play(30);
        ASSERT_TRUE(Managers::GameManager::Instance->finishLevel);
        ASSERT_FALSE(Levels().currentHero->isDead);
        Tap("Win/Close");
    }

    /// Taps the tile of a skin in the open shop, and lets the carousel settle.
    void Choose(int skinId)
    {
        Tap(fmt::format("SkinShop/Tile{}", skinId));
        RunFor(1.5);
    }

    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance; }
    static int Number(const std::string& name)
    {
        return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name).Get();
    }
    static bool Flag(const std::string& name)
    {
        return AssetLibrary::Get().Load<Variable<bool>>("Variables/" + name).Get();
    }
    static bool IsUnlocked(int skinId) { return Managers::CharacterManager::Instance->CheckHeroSkinIsUnlocked(skinId); }

    Testing::Headless _headless;
    std::optional<Driver::Playtest> _game;
};

/// What a player would see of the save: coins, level, skins, the worn one, the rating and the switches.
struct Kept {
    int coins;
    int level;
    std::vector<int> skins;
    int worn;
    bool rated;
    std::vector<bool> switches;
};

constexpr std::array Switches{"MusicSwitch", "SoundSwitch", "VibrateSwitch"};
constexpr std::array SwitchSettings{"setting_MusicEnable", "setting_SoundEnable", "setting_VibrateEnable"};

TEST_F(Walk, ANewPlayerGetsThroughEverythingByTouchAndFindsItAllAfterARestart)
{
    Launch();
    if (RunUntil(Driver::Playtest::IsAdUp, 3))
        Tap(Driver::Playtest::AdClose);

    PlayAndWin(Video::Video1);
    PlayAndWin(Video::Video2);
    PlayAndWin();
    ASSERT_EQ(Number("game_CurrentLevelId"), 4);

    // The shop: one skin for coins, another for an advertisement, and the bought one worn.
    Tap("Home/Shop");
    RunFor(1);
    Choose(BoughtSkin);
    const int coins = Number("game_Coins");
    Tap("SkinShop/Buy");
    RunFor(0.5);
    EXPECT_TRUE(IsUnlocked(BoughtSkin));
    EXPECT_LT(Number("game_Coins"), coins);
    Choose(AdSkin);
    Tap("SkinShop/Free");
    WatchAd();
    EXPECT_TRUE(IsUnlocked(AdSkin));
    Choose(BoughtSkin);
    Tap("SkinShop/Equip");
    RunFor(0.5);
    EXPECT_EQ(Number("game_CurrentSkinId"), BoughtSkin);

    // Level 4's win leads to the rating.
    PlayAndWin();
    Tap("RateUs/Star5");
    Tap("RateUs/Rate");
    RunFor(1);
    EXPECT_TRUE(Flag("game_Rated"));

    // Every switch off; the next win stores them.
    Tap("Home/Setting");
    RunFor(0.5);
    for (const char* control : Switches)
        Tap(fmt::format("Settings/{}", control));
    for (const char* setting : SwitchSettings)
        EXPECT_FALSE(Flag(setting)) << setting;
    Tap("Settings/Close");

    // Level 5's win leads to the skin offer, which is claimed and worn.
    PlayAndWin();
    Tap("SkinAlert/Claim");
    const int offered =
        World::Get().GetRoot().GetComponentBelow<Panels::SkinAlertPanel>(Search::IncludeInactive)->GetSkinId();
    EXPECT_FALSE(IsUnlocked(offered));
    WatchAd();
    ASSERT_TRUE(RunUntil([] { return CanPress("Home/Play"); }, 10));
    const int worn = Number("game_CurrentSkinId");
    EXPECT_EQ(worn, offered);
    EXPECT_TRUE(IsUnlocked(offered));

    const auto kept = [] {
        Kept state{Number("game_Coins"),
                   Number("game_CurrentLevelId"),
                   AssetLibrary::Get().Load<IntCollection>("Variables/game_UnlockSkinIds").values,
                   Number("game_CurrentSkinId"),
                   Flag("game_Rated"),
                   {}};
        std::ranges::sort(state.skins);
        for (const char* setting : SwitchSettings)
            state.switches.push_back(Flag(setting));
        return state;
    };
    const Kept before = kept();
    EXPECT_EQ(before.level, 6);
    EXPECT_TRUE(before.rated);
    EXPECT_EQ(before.switches, std::vector<bool>(3, false));
    for (const int skin : {BoughtSkin, AdSkin, worn})
        EXPECT_TRUE(std::ranges::binary_search(before.skins, skin)) << skin;

    Launch();
    const Kept after = kept();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.skins, before.skins);
    EXPECT_EQ(after.worn, before.worn);
    EXPECT_EQ(after.rated, before.rated);
    EXPECT_EQ(after.switches, before.switches);
    // The settings screen shows them as stored.
    Tap("Home/Setting");
    RunFor(0.5);
    for (const char* control : Switches) {
        const Object* mark = World::Get().GetRoot().FindBelow("Settings")->FindBelow(control);
        ASSERT_NE(mark, nullptr) << control;
        EXPECT_EQ(mark->GetComponent<Image>()->color.a, 0) << control;
    }
}

} // namespace
