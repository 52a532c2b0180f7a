#include "Engine/Core/SaveStore.h"

#include "Engine/Core/Files.h"
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;
using Engine::Log::Level;

namespace EngineTests {
namespace {

/// A record like the game's own, with the values of a new game.
struct Progress {
    int coins = 1000;
    int level = 1;
    std::vector<int> skins{1};
    bool music = true;

    SavedRecord AsRecord() { return {{"Coins", &coins}, {"Level", &level, 1}, {"Skins", &skins}, {"Music", &music}}; }
    bool operator==(const Progress&) const = default;
};

const Progress Played{250, 7, {1, 4, 2, 4}, false};

class SavedGames : public ::testing::Test {
protected:
    static constexpr const char* Key = "progress";

    std::filesystem::path FileOf(const std::string& name) const { return _folder.GetPath() / name; }
    std::string Read(const std::string& name) const { return ReadFile(FileOf(name)); }
    void Put(const std::string& name, std::string_view text) const { std::ofstream(FileOf(name)) << text; }

    /// Saves it through a store of its own, as a run of the game would.
    bool Save(const Progress& progress) const
    {
        Progress copy = progress;
        return SaveStore(_folder.GetPath()).Save(Key, copy.AsRecord());
    }

    /// What the next run finds, or nothing when it starts a new game.
    std::optional<Progress> Load() const
    {
        Progress progress;
        if (!SaveStore(_folder.GetPath()).Load(Key, progress.AsRecord())) {
            EXPECT_EQ(progress, Progress{}) << "a failed load left some values";
            return std::nullopt;
        }
        return progress;
    }

    std::vector<std::string> ListFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.GetPath()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

private:
    TemporaryFolder _folder;
};

TEST_F(SavedGames, ARecordComesBackAsItWasSaved)
{
    EXPECT_EQ(Load(), std::nullopt) << "nothing saved yet";
    ASSERT_TRUE(Save(Played));
    EXPECT_EQ(Load(), Played) << "the list keeps its order and its repeats";
    EXPECT_THAT(ListFiles(), ::testing::ElementsAre("save.json", "save.spare.json")) << "a draft was left behind";
}

TEST_F(SavedGames, AFieldThatWasNotStoredTakesItsNewGameValue)
{
    Put("save.json", R"({"progress": {"Coins": 5, "Level": 3}, "other": {"kept": true}})");
    SaveStore store(FileOf(""));
    Progress progress;
    EXPECT_TRUE(store.Load(Key, progress.AsRecord()));
    EXPECT_EQ(progress, (Progress{5, 3, {1}, true}));

    // Other records in the file are left as they were.
    ASSERT_TRUE(store.Save(Key, progress.AsRecord()));
    EXPECT_THAT(Read("save.json"), ::testing::HasSubstr("\"kept\": true"));
}

TEST_F(SavedGames, ADamagedRecordIsSetAsideAndTheLastGoodOneIsLoaded)
{
    const std::vector<std::pair<const char*, std::string>> damages{
        {"cut short", R"({"progress": {"Coins": 2)"},
        {"not JSON", "\x01\x02 garbage"},
        {"empty", ""},
        {"a field of the wrong type", R"({"progress": {"Coins": "many"}})"},
        {"a fraction", R"({"progress": {"Coins": 2.5}})"},
        {"a list of the wrong type", R"({"progress": {"Skins": [1, "two"]}})"},
        {"a level below 1", R"({"progress": {"Level": 0}})"},
        {"a number too large", R"({"progress": {"Coins": 99999999999}})"},
        {"no fields", R"({"progress": 12})"},
        {"no records", "[1, 2]"},
        {"nested without end", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& [what, text] : damages) {
        SCOPED_TRACE(what);
        TemporaryFolder folder;
        SaveStore(folder.GetPath()).Save(Key, Progress(Played).AsRecord());
        std::ofstream(folder.GetPath() / "save.json") << text;

        LogCapture log;
        Progress progress;
        EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, progress.AsRecord()));
        EXPECT_EQ(progress, Played);
        EXPECT_TRUE(log.Has(Level::Error, "save.json is damaged"));
        EXPECT_EQ(ReadFile(folder.GetPath() / "save.damaged-1.json"), text) << "the damaged file was not kept whole";
        EXPECT_EQ(ReadFile(folder.GetPath() / "save.json"), ReadFile(folder.GetPath() / "save.spare.json"));
    }
}

TEST_F(SavedGames, WithNoGoodRecordLeftANewGameStartsAndNoDamagedFileIsOverwritten)
{
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        Put("save.json", fmt::format("damage {}", run));
        Put("save.spare.json", fmt::format("spare damage {}", run));
        LogCapture log;
        SaveStore store(FileOf(""));
        Progress progress;
        EXPECT_FALSE(store.Load(Key, progress.AsRecord()));
        EXPECT_EQ(progress, Progress{});
        EXPECT_TRUE(log.Has(Level::Error, "save.spare.json is damaged"));
        // They are set aside when the new game is saved.
        ASSERT_TRUE(store.Save(Key, progress.AsRecord()));
    }
    EXPECT_EQ(Read("save.damaged-1.json"), "damage 1");
    EXPECT_EQ(Read("save.damaged-2.json"), "damage 2");
    EXPECT_EQ(Read("save.spare.damaged-1.json"), "spare damage 1");
    EXPECT_EQ(Read("save.spare.damaged-2.json"), "spare damage 2");
    EXPECT_EQ(Load(), Progress{});
}

TEST_F(SavedGames, ASaveThatFailsSaysSoAndLeavesTheEarlierRecordWhole)
{
    // A file is replaced by writing its draft beside it, "save.json.new", so these block the save even for root.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> failures{
        {"the draft cannot be made",
         [](const std::filesystem::path& draft) { std::filesystem::create_directories(draft / "in the way"); }},
        {"the disk is full",
         [](const std::filesystem::path& draft) { std::filesystem::create_symlink("/dev/full", draft); }},
    };
    for (const auto& [what, block] : failures) {
        SCOPED_TRACE(what);
        TemporaryFolder folder;
        std::string earlier;
        {
            SaveStore store(folder.GetPath());
            ASSERT_TRUE(store.Save(Key, Progress(Played).AsRecord()));
            earlier = ReadFile(folder.GetPath() / "save.json");
            block(folder.GetPath() / "save.json.new");

            LogCapture log;
            Progress changed{1, 99, {3}, true};
            EXPECT_FALSE(store.Save(Key, changed.AsRecord()));
            EXPECT_TRUE(log.Has(Level::Error, "could not be saved"));
        }
        EXPECT_EQ(ReadFile(folder.GetPath() / "save.json"), earlier);
        Progress loaded;
        EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, loaded.AsRecord()));
        EXPECT_EQ(loaded, Played);
    }

    // A folder that cannot be made at all.
    TemporaryFolder folder;
    std::ofstream(folder.GetPath() / "file") << "";
    LogCapture log;
    EXPECT_FALSE(SaveStore(folder.GetPath() / "file" / "data").Save(Key, Progress(Played).AsRecord()));
    EXPECT_TRUE(log.Has(Level::Error, "could not be saved"));
}

TEST_F(SavedGames, TheLastOfSeveralSavesWins)
{
    {
        SaveStore store(FileOf(""));
        for (int coins : {10, 20, 30}) {
            Progress progress = Played;
            progress.coins = coins;
            ASSERT_TRUE(store.Save(Key, progress.AsRecord()));
        }
    }
    Progress last = Played;
    last.coins = 30;
    EXPECT_EQ(Load(), last);
}

} // namespace
} // namespace EngineTests
