/*
 * Checks that a game's record survives saving and loading whatever has happened to the files in
 * between. A save leaves two equal files, save.json and its spare. A load that finds the first
 * damaged or missing goes on from the spare, keeps the damaged file under a numbered name and
 * restores save.json. The tests prepare a folder, harm it by hand, then compare the loaded record,
 * the log and the files left. Stores are mostly made afresh for each step, so that state passes
 * through the disk alone.
 */
#include "Engine/Core/SaveStore.h"

#include "Engine/Core/Files.h"
#include "Tests/Engine/EngineFixture.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/Permissions.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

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

    // The record holds pointers to the members, so a load writes straight into this object, which
    // must outlive the record's use. The 1 beside the level is the least value accepted: a level
    // of 0 counts as damage when loaded and is refused when saved.
    SavedRecord AsRecord() { return {{"Coins", &coins}, {"Level", &level, 1}, {"Skins", &skins}, {"Music", &music}}; }
    bool operator==(const Progress&) const = default;
};

// Each field differs from that of a new game, so one that a load left out would show. The skins
// are out of order and repeat the 4, which a sorted or deduplicated list would lose.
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
        // The record needs pointers to members that can be changed, which a const object cannot
        // give.
        Progress copy = progress;
        return SaveStore(_folder.GetPath()).Save(Key, copy.AsRecord());
    }

    /// What the next run finds, or nothing when it starts a new game.
    std::optional<Progress> Load() const
    {
        Progress progress;
        // A failed load has to leave the new game's values untouched, even if some fields were
        // read before the fault was found. Returning nothing keeps this apart from a saved record
        // that happens to equal a new game.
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
        // The order in which a folder is listed is not specified, so the names are sorted for
        // comparison.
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

TEST_F(SavedGames, ARecordTooLongToBeLaidOutIsSavedOnOneLine)
{
    // Each of these on a line of its own, indented, would be several times the most that is read back.
    Progress many = Played;
    // On one line an entry takes two or three characters, as in "4, ", so a quarter of the limit
    // in entries fills at most about three quarters of it and leaves room for the other fields.
    many.skins.assign(PlayerFileLimit / 4, 4);
    ASSERT_TRUE(Save(many));
    EXPECT_EQ(Load(), many);
    EXPECT_LE(std::filesystem::file_size(FileOf("save.spare.json")), PlayerFileLimit);
}

TEST_F(SavedGames, OtherRecordsAndFieldsInTheFileAreLeftAsTheyWere)
{
    // As a later version of the game would leave it.
    Put("save.json",
        R"({"progress": {"Coins": 5, "Gems": 12, "Level": 3, "Skins": [], "Music": false}, "other": {"kept": true}})");
    // The same store loads and then saves. "Gems" is unknown to the record and "other" is not
    // asked for, so both must be carried through from the file.
    SaveStore store(FileOf(""));
    Progress progress;
    EXPECT_TRUE(store.Load(Key, progress.AsRecord()));
    // The empty list replaces the default of one skin instead of being taken for a missing value.
    EXPECT_EQ(progress, (Progress{5, 3, {}, false}));
    ASSERT_TRUE(store.Save(Key, progress.AsRecord()));
    EXPECT_THAT(Read("save.json"), ::testing::HasSubstr("\"kept\": true"));
    EXPECT_THAT(Read("save.json"), ::testing::HasSubstr("\"Gems\": 12"));
}

/// What stands at a name, told apart enough to see that it was kept as it was.
std::string Describe(const std::filesystem::path& path)
{
    // Links are not followed here, so a link is described as such. Only regular files are read,
    // because opening a pipe without a writer would block.
    const auto status = std::filesystem::symlink_status(path);
    switch (status.type()) {
    case std::filesystem::file_type::regular: return "a file holding " + ReadFile(path);
    case std::filesystem::file_type::symlink: return "a link to " + std::filesystem::read_symlink(path).string();
    case std::filesystem::file_type::fifo: return "a pipe";
    case std::filesystem::file_type::directory: return "a folder";
    default: return "something else";
    }
}

/// An object's members `"k0": 0, "k1": 1, ...`.
std::string ManyKeys(int count)
{
    std::string members;
    for (int key = 0; key < count; ++key)
        members += fmt::format("{}\"k{}\": {}", key == 0 ? "" : ", ", key, key);
    return members;
}

TEST_F(SavedGames, ADamagedRecordIsSetAsideAndTheLastGoodOneIsLoaded)
{
    // The text is captured by copy because the returned function runs later, when the argument is
    // gone.
    const auto text = [](const std::string& written) {
        return [written](const std::filesystem::path& file) { std::ofstream(file) << written; };
    };
    // This record is good but differs from Played, so a load that wrongly accepted a variant of it
    // would show in the values. Several cases splice into it: dropping its first brace lets
    // another member be put in front, and dropping its last lets one be added behind.
    const std::string whole = R"({"progress": {"Coins": 2, "Level": 3, "Skins": [1], "Music": true}})";
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> damages{
        {"cut short", text(R"({"progress": {"Coins": 2)")},
        {"not JSON", text("\x01\x02 garbage")},
        {"empty", text("")},
        {"a field missing", text(R"({"progress": {"Coins": 2, "Level": 3, "Skins": [1]}})")},
        {"a field twice", text(R"({"progress": {"Coins": 2, "Coins": 3, "Level": 3, "Skins": [1], "Music": true}})")},
        {"the record twice", text(whole.substr(0, whole.size() - 1) + R"(, "progress": {}})")},
        {"a key twice elsewhere", text(R"({"other": {"a": 1, "a": 2}, )" + whole.substr(1))},
        {"a field of the wrong type",
         text(R"({"progress": {"Coins": "many", "Level": 3, "Skins": [1], "Music": true}})")},
        {"a null", text(R"({"progress": {"Coins": 2, "Level": 3, "Skins": [1], "Music": null}})")},
        {"a fraction", text(R"({"progress": {"Coins": 2.5, "Level": 3, "Skins": [1], "Music": true}})")},
        {"a list of the wrong type",
         text(R"({"progress": {"Coins": 2, "Level": 3, "Skins": [1, "two"], "Music": true}})")},
        {"a level below 1", text(R"({"progress": {"Coins": 2, "Level": 0, "Skins": [1], "Music": true}})")},
        {"a number too large",
         text(R"({"progress": {"Coins": 99999999999, "Level": 3, "Skins": [1], "Music": true}})")},
        {"no fields", text(R"({"progress": 12})")},
        {"no record", text(R"({"other": {}})")},
        {"no records", text("[1, 2]")},
        {"nested without end", text(std::string(100000, '[') + std::string(100000, ']'))},
        {"more keys in one object than any file holds",
         text(R"({"other": {)" + ManyKeys(10000) + "}, " + whole.substr(1))},
        {"larger than any save", text(whole + std::string(PlayerFileLimit, ' '))},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link, even to a good record",
         [&](const auto& file) {
             // The good record is written beside the link, which names it without a folder. The
             // link therefore still leads there after being renamed within the same folder.
             text(whole)(file.string() + ".elsewhere");
             std::filesystem::create_symlink(file.filename().string() + ".elsewhere", file);
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        TemporaryFolder folder;
        // This save is what makes the good spare; save.json is then removed and the damage put in
        // its place. The temporary Progress lives until the end of the statement, so the record's
        // pointers hold during the call.
        SaveStore(folder.GetPath()).Save(Key, Progress(Played).AsRecord());
        const std::filesystem::path save = folder.GetPath() / "save.json";
        std::filesystem::remove(save);
        damage(save);
        // Taken before the load, which moves the file to another name.
        const std::string before = Describe(save);

        LogCapture log;
        Progress progress;
        EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, progress.AsRecord()));
        EXPECT_EQ(progress, Played);
        ASSERT_EQ(log.GetLines().size(), 1u) << "one line says it all";
        EXPECT_TRUE(log.Has(Level::Error, "save.json is damaged"));
        EXPECT_TRUE(log.Has(Level::Error, "goes on from its spare"));
        EXPECT_TRUE(log.Has(Level::Error, "kept as save.damaged-1.json"));
        EXPECT_EQ(Describe(folder.GetPath() / "save.damaged-1.json"), before) << "the damaged file was not kept whole";
        // The load has also put the spare's text back as save.json, so there are two good files
        // again.
        EXPECT_EQ(ReadFile(save), ReadFile(folder.GetPath() / "save.spare.json"));
    }
}

TEST_F(SavedGames, WithNoGoodRecordLeftANewGameStartsAndNoDamagedFileIsOverwritten)
{
    // The second round finds the names ending in 1 taken and has to go on to 2 instead of
    // replacing them.
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        Put("save.json", fmt::format("damage {}", run));
        Put("save.spare.json", fmt::format("spare damage {}", run));
        LogCapture log;
        SaveStore store(FileOf(""));
        Progress progress;
        EXPECT_FALSE(store.Load(Key, progress.AsRecord()));
        EXPECT_EQ(progress, Progress{});
        ASSERT_EQ(log.GetLines().size(), 1u);
        EXPECT_TRUE(log.Has(Level::Error, "and so is its spare"));
        EXPECT_TRUE(log.Has(Level::Error, "a new game starts"));
        // With both damaged files set aside, saving is allowed again. It writes the files that the
        // next round then damages.
        ASSERT_TRUE(store.Save(Key, progress.AsRecord()));
    }
    EXPECT_EQ(Read("save.damaged-1.json"), "damage 1");
    EXPECT_EQ(Read("save.damaged-2.json"), "damage 2");
    EXPECT_EQ(Read("save.spare.damaged-1.json"), "spare damage 1");
    EXPECT_EQ(Read("save.spare.damaged-2.json"), "spare damage 2");
    // This is the new game saved in the last round, not a failed load.
    EXPECT_EQ(Load(), Progress{});
}

TEST_F(SavedGames, WithTheSaveGoneTheSpareTakesItsPlace)
{
    ASSERT_TRUE(Save(Played));
    // A missing file is no damage: it is logged as a warning, and there is nothing to set aside.
    std::filesystem::remove(FileOf("save.json"));
    {
        LogCapture log;
        EXPECT_EQ(Load(), Played);
        ASSERT_EQ(log.GetLines().size(), 1u);
        EXPECT_TRUE(log.Has(Level::Warning, "save.json is missing, so the game goes on from its spare"));
    }
    // The spare is copied, not moved, so both names exist afterwards.
    EXPECT_EQ(Read("save.json"), Read("save.spare.json"));

    // Now neither file is of use, so a new game starts and the damaged spare is kept.
    std::filesystem::remove(FileOf("save.json"));
    Put("save.spare.json", "{");
    LogCapture log;
    EXPECT_EQ(Load(), std::nullopt);
    EXPECT_TRUE(log.Has(Level::Error, "its spare is damaged"));
    EXPECT_EQ(Read("save.spare.damaged-1.json"), "{");
}

TEST_F(SavedGames, AFileThatCannotBeReadIsNeitherSetAsideNorReplaced)
{
    // As when the folder came back from a copy with its files owned by another user.
    enum class Kind { Good, Locked, Damaged, Missing };
    // In all cases at least one file is locked, and the locked one still holds the good record.
    // Only with a good spare can the game go on at once.
    struct Case {
        const char* name;
        Kind save;
        Kind spare;
    };
    const Case cases[]{
        {"both locked", Kind::Locked, Kind::Locked},
        {"the save locked, the spare damaged", Kind::Locked, Kind::Damaged},
        {"the save locked, no spare", Kind::Locked, Kind::Missing},
        {"the save damaged, the spare locked", Kind::Damaged, Kind::Locked},
        {"no save, the spare locked", Kind::Missing, Kind::Locked},
        {"the save locked, the spare good", Kind::Locked, Kind::Good},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryFolder folder;
        ASSERT_TRUE(SaveStore(folder.GetPath()).Save(Key, Progress(Played).AsRecord()));
        for (const auto& [name, kind] : {std::pair{"save.json", test.save}, {"save.spare.json", test.spare}}) {
            const std::filesystem::path file = folder.GetPath() / name;
            if (kind == Kind::Locked)
                std::filesystem::permissions(file, std::filesystem::perms::none);
            else if (kind == Kind::Damaged)
                std::ofstream(file) << "{";
            else if (kind == Kind::Missing)
                std::filesystem::remove(file);
        }
        // Each name with the file that it stands for, which a file written in its place would change.
        const auto describeAll = [&] {
            std::vector<std::string> found;
            for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
                // A locked file's text cannot be compared, so its inode number and size stand for
                // it. A new file renamed into place would keep the name but bring another inode.
                // Calling lstat needs no right to read the file itself.
                struct stat status {};
                lstat(entry.path().c_str(), &status);
                found.push_back(
                    fmt::format("{} {} {}", entry.path().filename().string(), status.st_ino, status.st_size));
            }
            std::ranges::sort(found);
            return found;
        };
        const std::vector<std::string> before = describeAll();
        const bool goesOn = test.spare == Kind::Good;

        // Permission bits do not hold back root, so the checks run through a helper and come back
        // as one bool.
        EXPECT_TRUE(Testing::HeldToPermissions([&] {
            LogCapture log;
            Progress progress;
            SaveStore store(folder.GetPath());
            // The unreadable file has to be reported in each case, even when the spare lets the
            // game go on.
            if (store.Load(Key, progress.AsRecord()) != goesOn || !log.Has(Level::Error, "cannot be read"))
                return false;
            if (goesOn)
                return progress == Played && store.Save(Key, progress.AsRecord());
            // A new game is played, and saves nothing over what the files may hold.
            return progress == Progress{} && !store.Save(Key, progress.AsRecord()) &&
                   log.Has(Level::Error, "could not be saved");
        }));
        // With a good spare the save is meant to succeed, so the files may change.
        if (!goesOn) {
            EXPECT_EQ(describeAll(), before) << "a file was set aside or written";
        }
        // Some cases have removed a file, so a name is checked before its rights are given back.
        for (const char* name : {"save.json", "save.spare.json"}) {
            if (std::filesystem::exists(folder.GetPath() / name))
                std::filesystem::permissions(folder.GetPath() / name, std::filesystem::perms::owner_read,
                                             std::filesystem::perm_options::add);
        }
        // Once the files can be read again, the earlier progress must be found, which is why
        // nothing was written over them.
        Progress later;
        EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, later.AsRecord())) << "the progress is lost";
        EXPECT_EQ(later, Played);
    }
}

TEST_F(SavedGames, AFolderThatMayBeWrittenButNotReadTakesTheSaveAndItsSpare)
{
    TemporaryFolder folder;
    // With these rights files can be created, renamed and opened by name, but the folder cannot be
    // listed. A save must not depend on listing it, nor log an error because of that.
    std::filesystem::permissions(folder.GetPath(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(Testing::HeldToPermissions([&] {
        LogCapture log;
        return SaveStore(folder.GetPath()).Save(Key, Progress(Played).AsRecord()) && log.GetLines().empty();
    })) << "a save that was made is reported as failed";
    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(folder.GetPath() / "save.spare.json"), ReadFile(folder.GetPath() / "save.json"));
    Progress loaded;
    EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, loaded.AsRecord()));
    EXPECT_EQ(loaded, Played);
}

TEST_F(SavedGames, ASaveThatFailsSaysSoAndLeavesTheEarlierRecordWhole)
{
    // The four ways are a draft that cannot be written, a disk without room, a text above the
    // limit and a value below its least.
    enum class Failure { Draft, FullDisk, TooLarge, Refused };
    for (const Failure failure : {Failure::Draft, Failure::FullDisk, Failure::TooLarge, Failure::Refused}) {
        SCOPED_TRACE(int(failure));
        TemporaryFolder folder;
        ASSERT_TRUE(SaveStore(folder.GetPath()).Save(Key, Progress(Played).AsRecord()));
        const std::string earlier = ReadFile(folder.GetPath() / "save.json");
        // Half the limit in skins needs a digit and a comma each, which comes to the limit less
        // one character, and the other fields take it over. In the refused case the level is 0,
        // below the least of 1.
        const auto saveMore = [&] {
            LogCapture log;
            // Written, it would be more than the next start reads back, even on one line.
            const std::size_t skins = failure == Failure::TooLarge ? PlayerFileLimit / 2 : 20;
            // Or it holds a number that a load takes for damage.
            Progress longer{1, failure == Failure::Refused ? 0 : 99, std::vector<int>(skins, 3), true};
            return !SaveStore(folder.GetPath()).Save(Key, longer.AsRecord()) &&
                   log.Has(Level::Error, "could not be saved");
        };
        if (failure == Failure::FullDisk) {
            // Twenty skins against the four of Played make the new text longer than the earlier
            // one, whose size is given here.
            EXPECT_TRUE(Testing::OnAFullDisk(earlier.size(), saveMore));
        } else if (failure == Failure::Draft) {
            // A file is replaced by writing its draft beside it, "save.json.new", so this blocks it even for root.
            std::filesystem::create_directories(folder.GetPath() / "save.json.new" / "in the way");
            // The draft's name is now a folder that is not empty, so it can be neither opened for
            // writing nor cleared by a plain remove.
            EXPECT_TRUE(saveMore());
        } else {
            EXPECT_TRUE(saveMore());
        }
        EXPECT_EQ(ReadFile(folder.GetPath() / "save.json"), earlier);
        // The spare must be untouched as well; a failure that had already replaced it would leave
        // two different records.
        EXPECT_EQ(ReadFile(folder.GetPath() / "save.spare.json"), earlier);
        Progress loaded;
        EXPECT_TRUE(SaveStore(folder.GetPath()).Load(Key, loaded.AsRecord()));
        EXPECT_EQ(loaded, Played);
    }

    // A folder that cannot be made at all.
    TemporaryFolder folder;
    // A plain file stands in the middle of the path, so no folder can be made below it.
    std::ofstream(folder.GetPath() / "file") << "";
    LogCapture log;
    EXPECT_FALSE(SaveStore(folder.GetPath() / "file" / "data").Save(Key, Progress(Played).AsRecord()));
    EXPECT_TRUE(log.Has(Level::Error, "could not be saved"));
}

TEST_F(SavedGames, ADraftNeverFollowsALinkAndOneLeftByAKillIsCleared)
{
    // Both draft names are links to a file that is not the store's. Opening them for writing as
    // they are would overwrite that file.
    const std::filesystem::path outside = FileOf("outside.json");
    Put("outside.json", "the player's own");
    std::filesystem::create_symlink(outside, FileOf("save.json.new"));
    std::filesystem::create_symlink(outside, FileOf("save.spare.json.new"));
    ASSERT_TRUE(Save(Played));
    EXPECT_EQ(Read("outside.json"), "the player's own");
    // Renaming a link into place would also leave the outside file alone, so the saves themselves
    // have to be regular files.
    for (const char* name : {"save.json", "save.spare.json"})
        EXPECT_EQ(std::filesystem::symlink_status(FileOf(name)).type(), std::filesystem::file_type::regular) << name;

    // What a kill in the middle of a save leaves.
    Put("save.json.new", "{\"progress\": {\"Coi");
    Put("save.spare.json.new", "");
    // The two good files are loaded as if the drafts were not there, and the list below shows that
    // the load removed them.
    EXPECT_EQ(Load(), Played);
    EXPECT_THAT(ListFiles(), ::testing::ElementsAre("outside.json", "save.json", "save.spare.json"));
}

TEST_F(SavedGames, TheLastOfSeveralSavesWins)
{
    {
        // One store makes all three saves, unlike the fixture's helper, so whatever it keeps
        // between saves must not bring back an older record.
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
