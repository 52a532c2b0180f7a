#include "Engine/Core/Files.h"
#include "Tests/Scripts/Startup/Startup.h"

#include <fmt/ranges.h>

namespace {

using namespace Startup;
using Engine::Log::Level;

struct Progress {
    int coins = Constants::DefaultCoins;
    int level = 1;
    int skin = 1;
    std::vector<int> skins{1};
    bool music = true;
    bool sound = true;
    bool vibrate = true;
    bool rated = false;

    static Progress Now()
    {
        return {Int("game_Coins").Get(),
                Int("game_CurrentLevelId").Get(),
                Int("game_CurrentSkinId").Get(),
                UnlockedSkins(),
                Bool("setting_MusicEnable").Get(),
                Bool("setting_SoundEnable").Get(),
                Bool("setting_VibrateEnable").Get(),
                Bool("game_Rated").Get()};
    }
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out)
{
    *out << fmt::format("{{coins {}, level {}, skin {}, skins [{}], music {}, sound {}, vibrate {}, rated {}}}",
                        progress.coins, progress.level, progress.skin, fmt::join(progress.skins, " "), progress.music,
                        progress.sound, progress.vibrate, progress.rated);
}

void RaiseSave()
{
    Asset<Engine::GameEvent>("Events/event_SaveData").Raise();
}

bool HasFileCalled(const std::filesystem::path& folder, std::string_view part)
{
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [&](const auto& entry) {
        return entry.path().filename().string().find(part) != std::string::npos;
    });
}

TEST(SavedRecord, AFirstRunStartsANewGameAndStoresItBeforeSayingSo)
{
    Testing::Headless headless;
    LogLines log;
    App::Game game(headless.Settings());
    bool storedFirst = false;
    Listen(Asset<Engine::GameEvent>("Events/event_LoadData"), [&] {
        const std::filesystem::path save = headless.DataFolder() / "save.json";
        storedFirst = std::filesystem::exists(save) && Engine::ReadFile(save).find("gameData") != std::string::npos;
    });
    game.RunFrame(Frame);

    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(log.Count("Init gameData"), 1);
    EXPECT_EQ(log.Count("Load gameData"), 0);
    EXPECT_TRUE(Bool("var_IsFirstSession").Get());
    EXPECT_EQ(Progress::Now(), Progress{});
}

TEST(SavedRecord, ProgressSurvivesARestartButAnUnsavedSettingDoesNot)
{
    Testing::Headless headless;
    const Progress played{.coins = 1234,
                          .level = 7,
                          .skin = 3,
                          .skins = {1, 3, 3, 2},
                          .music = false,
                          .sound = true,
                          .vibrate = false,
                          .rated = true};
    {
        LogLines log;
        App::Game game(headless.Settings());
        game.RunFrame(Frame);
        Int("game_Coins").Set(played.coins);
        Int("game_CurrentLevelId").Set(played.level);
        Int("game_CurrentSkinId").Set(played.skin);
        UnlockedSkins() = played.skins;
        Bool("setting_MusicEnable").Set(played.music);
        Bool("setting_VibrateEnable").Set(played.vibrate);
        Bool("game_Rated").Set(played.rated);
        RaiseSave();
        EXPECT_EQ(log.Count("Save game data"), 1);
        // A settings switch only says that it changed; the next save would store it.
        Bool("setting_SoundEnable").Set(false);
        Asset<Engine::GameEvent>("Events/event_SettingChange").Raise();
    }
    LogLines log;
    App::Game game(headless.Settings());
    game.RunFrame(Frame);
    EXPECT_EQ(log.Count("Load gameData"), 1);
    EXPECT_FALSE(Bool("var_IsFirstSession").Get());
    EXPECT_EQ(Progress::Now(), played);
}

TEST(SavedRecord, ADamagedRecordCostsNoMoreThanItMust)
{
    const Progress saved{.coins = 2500, .level = 9, .skin = 2, .skins = {1, 2}};
    const Progress newGame;
    const Progress missingCoins{.coins = Constants::DefaultCoins, .level = 5, .skin = 2, .skins = {1, 2}};

    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        bool spareKept;
        const Progress& expected;
        bool setAside; ///< With an error line.
    };
    const auto write = [](const std::string& text) {
        return [text](const std::filesystem::path& save) { WriteText(save, text); };
    };
    for (const Case& test : {
             Case{"cut short", write(R"({"gameData": {"Coins": 25)"), true, saved, true},
             Case{"not a record", write(R"([1, 2, 3])"), true, saved, true},
             Case{"a field of the wrong type", write(R"({"gameData": {"Coins": "lots"}})"), true, saved, true},
             Case{"a fraction for a number", write(R"({"gameData": {"CurrentLevelId": 2.5}})"), true, saved, true},
             Case{"a level below 1", write(R"({"gameData": {"CurrentLevelId": 0}})"), true, saved, true},
             Case{"unreadable", [](const auto& save) { std::filesystem::create_directory(save); }, true, saved, true},
             Case{"cut short, and no spare", write(R"({"gameData": )"), false, newGame, true},
             Case{"a missing field",
                  write(R"({"gameData": {"CurrentLevelId": 5, "SkinId": 2, "UnlockSkins": [1, 2]}})"), true,
                  missingCoins, false},
         }) {
        SCOPED_TRACE(test.name);
        Testing::Headless headless;
        GameData data{.Coins = saved.coins, .CurrentLevelId = saved.level, .SkinId = saved.skin, .UnlockSkins = {1, 2}};
        StoreRecord(headless.DataFolder(), data);
        const std::filesystem::path save = headless.DataFolder() / "save.json";
        std::filesystem::remove(save);
        test.damage(save);
        if (!test.spareKept)
            std::filesystem::remove(headless.DataFolder() / "save.spare.json");

        LogLines log;
        App::Game game(headless.Settings());
        ASSERT_GT(RunUntilMain(game), 0) << "A bad record must not hold up the loading screen";
        EXPECT_EQ(Progress::Now(), test.expected);
        EXPECT_EQ(log.Count(Level::Error) > 0, test.setAside);
        EXPECT_EQ(HasFileCalled(headless.DataFolder(), "damaged"), test.setAside);
        EXPECT_EQ(Bool("var_IsFirstSession").Get(), &test.expected == &newGame);
        EXPECT_EQ(log.Count("Init gameData") + log.Count("Load gameData"), 1);
    }
}

TEST(SavedRecord, ASaveThatFailsSaysSoAndLeavesTheEarlierRecordWhole)
{
    Testing::Headless headless;
    {
        LogLines log;
        App::Game game(headless.Settings());
        game.RunFrame(Frame);
        // Where the new text would be written first, something is in the way.
        std::filesystem::create_directory(headless.DataFolder() / "save.json.new");
        Int("game_Coins").Set(5);
        RaiseSave();
        EXPECT_EQ(log.Count("Save game data"), 0);
        EXPECT_EQ(log.Count(Level::Error), 1);
        std::filesystem::remove(headless.DataFolder() / "save.json.new");
    }
    App::Game game(headless.Settings());
    game.RunFrame(Frame);
    EXPECT_EQ(Int("game_Coins").Get(), Constants::DefaultCoins);
    EXPECT_FALSE(Bool("var_IsFirstSession").Get());
}

} // namespace
