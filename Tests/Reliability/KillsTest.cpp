#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/SaveStore.h"
#include "Services/Analytics/LocalAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

// A saving program is killed at random moments, again and again, and after each kill every file it writes must hold
// either what it held before the write that was cut short, or what that write meant to put there.
// BLINKBLADE_KILLS sets how many kills; the normal run makes a few dozen.

namespace ReliabilityTests {
namespace {

using Json = nlohmann::json;

constexpr const char* RecordKey = "progress";
/// Small, so that the oldest lines are trimmed again and again.
constexpr std::uintmax_t AnalyticsBytes = std::uintmax_t{64} * 1024;

/// The record of one round. Every field follows from the round and its size changes from round to round, so that a
/// file that mixes two rounds, or stops short, shows.
struct Progress {
    int coins = 0;
    int level = 1;
    bool sound = true;
    std::vector<int> skins;

    static Progress Of(int round)
    {
        return {round, round % 42 + 1, round % 2 == 0, std::vector<int>(std::size_t(round * 37 % 300), round)};
    }
    Engine::SavedRecord Fields()
    {
        return {{"Coins", &coins, 0}, {"Level", &level, 1}, {"Sound", &sound}, {"Skins", &skins, 0}};
    }
    Json AsJson() const { return {{"Coins", coins}, {"Level", level}, {"Sound", sound}, {"Skins", skins}}; }
};

/// The files, in the order that a round writes them. `Loaded` is the round that the saver found on starting; the
/// spare is written along with the save, and the saver says nothing of it.
enum Stream : std::int32_t { Loaded, Save, Spare, Preference, Analytics, StreamCount };
constexpr std::array<const char*, StreamCount> FileNames{"", "save.json", "save.spare.json", "preferences.json",
                                                         "analytics.jsonl"};

/// A note on the pipe: this stream now holds that round. Short enough that a write of it is never split.
struct Note {
    Stream stream;
    std::int32_t round;
};

void Tell(int pipe, Stream stream, int round)
{
    const Note note{stream, round};
    if (write(pipe, &note, sizeof note) != sizeof note)
        _exit(EXIT_FAILURE);
}

std::string AnalyticsNote(int round)
{
    // Now and then a line of several pages, which the system may write in more than one piece.
    return std::string(std::size_t(round % 10 == 0 ? 20000 : round * 53 % 400), char('a' + round % 26));
}

/// The program that is killed: it saves round after round through the game's own classes, and never stops.
[[noreturn]] void RunSaver(const std::filesystem::path& folder, int pipe)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Engine::Log::Redirect([](Engine::Log::Level, std::string_view) {});
    Engine::SaveStore saves(folder);
    Progress progress;
    saves.Load(RecordKey, progress.Fields());
    int round = progress.coins;
    Tell(pipe, Loaded, round);

    Engine::Preferences preferences(folder);
    Services::LocalAnalytics analytics(folder, AnalyticsBytes);
    for (;;) {
        ++round;
        Progress next = Progress::Of(round);
        if (!saves.Save(RecordKey, next.Fields()))
            _exit(EXIT_FAILURE);
        Tell(pipe, Save, round);

        preferences.SetInt("round", round);
        preferences.SetString("note", fmt::format("round {}", round));
        preferences.Save();
        Tell(pipe, Preference, round);

        analytics.LogEvent("round", {{"round", std::int64_t(round)}, {"note", AnalyticsNote(round)}});
        Tell(pipe, Analytics, round);
    }
}

/// What each file holds: the round it was last written in, 0 before the first.
using Rounds = std::array<int, StreamCount>;

/// The round in save.json or save.spare.json, which must be exactly that round's record.
int ReadSave(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return 0;
    const Json document = Json::parse(Engine::ReadFile(file));
    EXPECT_EQ(document.size(), 1u) << file;
    const int round = document.at(RecordKey).at("Coins").get<int>();
    EXPECT_EQ(document.at(RecordKey), Progress::Of(round).AsJson()) << file;
    return round;
}

int ReadPreferences(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return 0;
    const Json document = Json::parse(Engine::ReadFile(file));
    const int round = document.at("round").get<int>();
    EXPECT_EQ(document.at("note"), fmt::format("round {}", round)) << file;
    return round;
}

/// The round of the last line. Every line is whole, and the rounds only grow.
int ReadAnalytics(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return 0;
    const std::string text = Engine::ReadFile(file);
    EXPECT_TRUE(text.empty() || text.back() == '\n') << file << " ends in the middle of a line";
    std::istringstream lines(text);
    int last = 0;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line);
        const int round = event.at("parameters").at("round").get<int>();
        EXPECT_EQ(event.at("parameters").at("note"), AnalyticsNote(round)) << file;
        EXPECT_GT(round, last) << file;
        last = round;
    }
    return last;
}

struct KillCounts {
    int kills = 0;
    int cutShort = 0; ///< Kills after which some file held the round that was under way.
};

class Kills : public ::testing::Test {
protected:
    static int CountKills()
    {
        const char* wanted = std::getenv("BLINKBLADE_KILLS");
        return wanted ? std::atoi(wanted) : 40;
    }

    /// Starts a saver, kills it after `delay` and gives what it said it had finished.
    static std::vector<Note> KillAfter(const std::filesystem::path& folder, std::chrono::microseconds delay)
    {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        const pid_t saver = fork();
        if (saver == 0) {
            close(pipe[0]);
            RunSaver(folder, pipe[1]);
        }
        close(pipe[1]);
        std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, with status " << WEXITSTATUS(status);

        std::vector<Note> notes;
        for (Note note{}; read(pipe[0], &note, sizeof note) == sizeof note;)
            notes.push_back(note);
        close(pipe[0]);
        return notes;
    }

    /// Checks every file against what it held before this run and what the run may have been writing.
    static bool Check(const std::filesystem::path& folder, const std::vector<Note>& notes, Rounds& held,
                      KillCounts& counts)
    {
        std::optional<int> loaded;
        std::array<std::optional<int>, StreamCount> written;
        for (const Note& note : notes)
            (note.stream == Loaded ? loaded : written[note.stream]) = note.round;
        // What each file held when the saver was killed: the round it last said it had written there, and otherwise
        // what it held before.
        auto done = [&](Stream stream) { return written[stream].value_or(held[stream]); };
        // Or one round further on: the one under way, which follows the loaded one for the first round of a run.
        auto next = [&](Stream stream) { return loaded ? written[stream].value_or(*loaded) + 1 : held[stream]; };
        // A kill in the middle of a line of several pages leaves its first pages, which the next start drops: the
        // files are read as the next start finds them.
        {
            const Services::LocalAnalytics starting(folder, AnalyticsBytes);
        }
        const Rounds found{0, ReadSave(folder / FileNames[Save]), ReadSave(folder / FileNames[Spare]),
                           ReadPreferences(folder / FileNames[Preference]),
                           ReadAnalytics(folder / FileNames[Analytics])};
        // The spare follows the save, and was written last by its last finished save.
        written[Spare] = written[Save];

        bool cutShort = false;
        for (Stream stream : {Save, Spare, Preference, Analytics}) {
            EXPECT_TRUE(found[stream] == done(stream) || found[stream] == next(stream))
                << FileNames[stream] << " holds round " << found[stream] << ", not " << done(stream) << " or "
                << next(stream);
            cutShort = cutShort || found[stream] != done(stream);
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();

        held = found;
        ++counts.kills;
        counts.cutShort += cutShort;
        return !::testing::Test::HasFailure();
    }
};

TEST_F(Kills, EveryFileHoldsItsOldOrItsNewRecordAfterAKill)
{
    const Engine::TemporaryFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(fmt::format("the delays came from seed {}", seed));
    std::mt19937 random(seed);
    // Long enough for several rounds, so that kills land in every part of one, the start included; and now and then
    // long enough for many, so that the saver gets on even where the disk is slow.
    std::uniform_int_distribution<int> delay(0, 15000);
    std::uniform_int_distribution<int> longDelay(50000, 150000);
    Rounds held{};
    KillCounts counts;
    const int wanted = CountKills();
    for (int attempt = 1; attempt <= wanted; ++attempt) {
        const int wait = attempt % 10 == 0 ? longDelay(random) : delay(random);
        const std::vector<Note> notes = KillAfter(folder.GetPath(), std::chrono::microseconds(wait));
        if (!Check(folder.GetPath(), notes, held, counts)) {
            ADD_FAILURE() << "after kill " << attempt;
            break;
        }
    }
    std::cout << counts.kills << " kills, " << counts.cutShort << " in the middle of a round; the save reached round "
              << held[Save] << "\n";
    EXPECT_GT(held[Save], 0) << "the saver never finished a round";
}

} // namespace
} // namespace ReliabilityTests
