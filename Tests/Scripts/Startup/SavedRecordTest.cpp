/*
 * Checks what the game writes to save.json and save.spare.json and what it makes of them at the
 * next start. Each test works in a data folder of its own, runs the real game headless for some
 * frames, and compares a snapshot of the live variables with the values it expects. The expected
 * file text is built by hand from the same snapshot type, so a change in the stored layout shows
 * up here. Where a test starts the game twice, the first game is gone before the second one
 * begins, and only the data folder carries over.
 */
#include "Engine/Core/Files.h"
#include "Tests/Scripts/Startup/Startup.h"

#include <fmt/ranges.h>

#include <cctype>

namespace {

using namespace Startup;
using Engine::Log::Level;

// The defaults are the values of a new game, so `Progress{}` serves as the expected result of a
// first run.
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
        // Filled by position, so the order must match the members above. Two bools swapped here
        // would still compile.
        return {Int("game_Coins").Get(),
                Int("game_CurrentLevelId").Get(),
                Int("game_CurrentSkinId").Get(),
                UnlockedSkins(),
                Bool("setting_MusicEnable").Get(),
                Bool("setting_SoundEnable").Get(),
                Bool("setting_VibrateEnable").Get(),
                Bool("game_Rated").Get()};
    }
    // Compares `skins` element by element, so order and repeats count: {1, 3, 3, 2} is not equal
    // to {1, 2, 3}.
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by argument lookup when a comparison fails, so it has to stay in the
// namespace of `Progress`.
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
    // Looks at the folder's direct entries only and matches part of a name, so "save.damaged-1" is
    // found whatever stands before or after it.
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [&](const auto& entry) {
        return entry.path().filename().string().find(part) != std::string::npos;
    });
}

/// The record's fields, in the order in which the game stores them, as JSON.
using Fields = std::vector<std::pair<std::string, std::string>>;

Fields FieldsOf(const Progress& progress)
{
    // Each value is finished JSON text, not a C++ value, which lets a test put any raw text in its
    // place. Skins {1, 3, 3, 2} become "[1, 3, 3, 2]".
    return {{"Coins", std::to_string(progress.coins)},
            {"CurrentLevelId", std::to_string(progress.level)},
            {"SkinId", std::to_string(progress.skin)},
            {"UnlockSkins", fmt::format("[{}]", fmt::join(progress.skins, ", "))},
            {"MusicEnable", fmt::format("{}", progress.music)},
            {"SoundEnable", fmt::format("{}", progress.sound)},
            {"VibrateEnable", fmt::format("{}", progress.vibrate)},
            {"Rated", fmt::format("{}", progress.rated)}};
}

std::string RecordOf(const Fields& fields)
{
    std::vector<std::string> members;
    // Names and values go in unescaped: the pair Coins and 5 gives {"Coins": 5}.
    for (const auto& [name, value] : fields)
        members.push_back(fmt::format("\"{}\": {}", name, value));
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

std::string SaveOf(const Fields& fields)
{
    return fmt::format("{{\"gameData\": {}}}", RecordOf(fields));
}

/// The text without its blanks, for comparing layouts.
std::string Packed(std::string text)
{
    // The cast matters because isspace is undefined for a negative char, which a byte above 127
    // can be.
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return text;
}

TEST(SavedRecord, AFirstRunStartsANewGameAndStoresItBeforeSayingSo)
{
    Testing::Headless headless;
    LogLines log;
    App::Game game(headless.Settings());
    bool storedFirst = false;
    // Registered before the first frame, because the event is raised during it.
    Listen(Asset<Engine::GameEvent>("Events/event_LoadData"), [&] {
        const std::filesystem::path save = headless.DataFolder() / "save.json";
        // Read inside the listener to catch the state at that very moment; after the frame the
        // file would be there in either order.
        storedFirst = std::filesystem::exists(save) && Engine::ReadFile(save).find("gameData") != std::string::npos;
    });
    game.RunFrame(Frame);

    EXPECT_TRUE(storedFirst);
    EXPECT_EQ(log.Count("Init gameData"), 1);
    EXPECT_EQ(log.Count("Load gameData"), 0);
    EXPECT_TRUE(Bool("var_IsFirstSession").Get());
    EXPECT_EQ(Progress::Now(), Progress{});
}

TEST(SavedRecord, ProgressAndASwitchedSettingSurviveARestart)
{
    Testing::Headless headless;
    // The skins are out of order and hold a repeat, so a save that sorted or merged them would
    // fail. Sound keeps its default here and is switched off later by itself.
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
        for (const char* file : {"save.json", "save.spare.json"})
            EXPECT_EQ(Packed(Engine::ReadFile(headless.DataFolder() / file)), Packed(SaveOf(FieldsOf(played))))
                << file << " does not hold all eight fields in their order";
        // A settings switch says that it changed, and the save stores it at once.
        Bool("setting_SoundEnable").Set(false);
        // No save event is raised here, so the count going from 1 to 2 comes from the settings
        // event alone.
        Asset<Engine::GameEvent>("Events/event_SettingChange").Raise();
        EXPECT_EQ(log.Count("Save game data"), 2);
    }
    LogLines log;
    App::Game game(headless.Settings());
    game.RunFrame(Frame);
    EXPECT_EQ(log.Count("Load gameData"), 1);
    EXPECT_FALSE(Bool("var_IsFirstSession").Get());
    // Only the second save held the sound switch, so this also proves that the later record
    // replaced the earlier one.
    Progress switched = played;
    switched.sound = false;
    EXPECT_EQ(Progress::Now(), switched);
}

TEST(SavedRecord, ARecordThatIsNotTheGamesOwnIsSetAsideAndTheSpareTakesItsPlace)
{
    const Progress saved{.coins = 4321, .level = 7, .skin = 2, .skins = {1, 2}};
    const Progress newGame;
    const Fields whole = FieldsOf(saved);
    // `value` is pasted in as raw JSON, so "4321, \"Coins\": 1000" yields the field twice. The
    // name must be one of the record's, since the search result is used unchecked.
    const auto with = [&](const std::string& name, const std::string& value) {
        Fields fields = whole;
        std::ranges::find(fields, name, &Fields::value_type::first)->second = value;
        return SaveOf(fields);
    };

    enum class Spare { Good, Missing, Damaged };
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path&)> damage;
        Spare spare;
        // A reference to either `saved` or `newGame` itself, never to a copy: the loop below tells
        // a new game by this address.
        const Progress& expected;
        bool setAside; ///< With one error line.
    };
    const auto write = [](const std::string& text) {
        // The text is captured by value, because the returned function runs long after the
        // argument is gone.
        return [text](const std::filesystem::path& save) { WriteText(save, text); };
    };
    std::vector<Case> cases{
        {"cut short", write(R"({"gameData": {"Coins": 25)"), Spare::Good, saved, true},
        {"not a record", write("[1, 2, 3]"), Spare::Good, saved, true},
        {"no fields", write(R"({"gameData": {}})"), Spare::Good, saved, true},
        {"no record", write(R"({"other": {}})"), Spare::Good, saved, true},
        {"the record twice",
         write(R"({"gameData": )" + RecordOf(whole) + R"(, "gameData": )" + RecordOf(FieldsOf(newGame)) + "}"),
         Spare::Good, saved, true},
        {"a field twice", write(with("Coins", "4321, \"Coins\": 1000")), Spare::Good, saved, true},
        {"a field of the wrong type", write(with("Coins", "\"lots\"")), Spare::Good, saved, true},
        {"a null", write(with("Rated", "null")), Spare::Good, saved, true},
        {"a fraction for a number", write(with("CurrentLevelId", "2.5")), Spare::Good, saved, true},
        {"a level below 1", write(with("CurrentLevelId", "0")), Spare::Good, saved, true},
        {"coins below 0", write(with("Coins", "-5")), Spare::Good, saved, true},
        {"a skin id below 1", write(with("UnlockSkins", "[1, 0]")), Spare::Good, saved, true},
        {"a folder", [](const auto& save) { std::filesystem::create_directory(save); }, Spare::Good, saved, true},
        {"cut short, and no spare", write(R"({"gameData": )"), Spare::Missing, newGame, true},
        {"cut short, and the spare too", write(R"({"gameData": )"), Spare::Damaged, newGame, true},
        // What the game would not write, but reads without a doubt.
        {"fields and records besides",
         write(R"({"gameData": )" + RecordOf(whole).insert(1, "\"Extra\": 1, ") + R"(, "other": {"a": [1]}})"),
         Spare::Damaged, saved, false},
        {"a byte-order mark", write("\xEF\xBB\xBF" + SaveOf(whole)), Spare::Damaged, saved, false},
    };
    // Adds one case for each of the eight fields, with just that field left out.
    for (const auto& left : whole) {
        Fields fields = whole;
        std::erase_if(fields, [&](const auto& field) { return field.first == left.first; });
        cases.push_back({"no " + left.first, write(SaveOf(fields)), Spare::Good, saved, true});
    }

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Testing::Headless headless;
        GameData data{.Coins = saved.coins, .CurrentLevelId = saved.level, .SkinId = saved.skin, .UnlockSkins = {1, 2}};
        StoreRecord(headless.DataFolder(), data);
        const std::filesystem::path save = headless.DataFolder() / "save.json";
        const std::filesystem::path spare = headless.DataFolder() / "save.spare.json";
        // Cleared first, so that the case that puts a folder at this path can create it.
        std::filesystem::remove(save);
        test.damage(save);
        if (test.spare == Spare::Missing)
            std::filesystem::remove(spare);
        if (test.spare == Spare::Damaged)
            WriteText(spare, "{\"gameData\"");

        LogLines log;
        App::Game game(headless.Settings());
        ASSERT_GT(RunUntilMain(game), 0) << "A bad record must not hold up the loading screen";
        EXPECT_EQ(Progress::Now(), test.expected);
        // One error line covers the whole start, even when the spare is damaged as well.
        EXPECT_EQ(log.Count(Level::Error), test.setAside ? 1 : 0);
        EXPECT_EQ(HasFileCalled(headless.DataFolder(), "save.damaged-1"), test.setAside);
        // A damaged spare is moved only when the save failed too. In the two cases where the save
        // is readable, it is damaged but stays where it is.
        EXPECT_EQ(HasFileCalled(headless.DataFolder(), "save.spare.damaged-1"),
                  test.setAside && test.spare == Spare::Damaged)
            << "a damaged spare is kept too";
        EXPECT_EQ(Bool("var_IsFirstSession").Get(), &test.expected == &newGame);
        // The sum is 1 when exactly one of the two lines was logged, once.
        EXPECT_EQ(log.Count("Init gameData") + log.Count("Load gameData"), 1);
        if (test.setAside) {
            EXPECT_EQ(Engine::ReadFile(save), Engine::ReadFile(spare)) << "the spare was not written with the save";
        }
    }
}

TEST(SavedRecord, ASaveThatFailsSaysSoAndLeavesTheEarlierRecordWhole)
{
    Testing::Headless headless;
    {
        LogLines log;
        App::Game game(headless.Settings());
        // This frame stores the new game's record, so it must run before the way is blocked, or
        // there would be no earlier record to keep.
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
    // Needed beside the coins, since a game started afresh would also have the default amount.
    // Only this shows that the earlier record was read.
    EXPECT_FALSE(Bool("var_IsFirstSession").Get());
}

} // namespace
