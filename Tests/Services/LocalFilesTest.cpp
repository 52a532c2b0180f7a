/*
 * Checks what is kept in plain files of a data folder: the event log, the remote configuration,
 * the preferences and the installation id. Tests put files in place or let a service write them,
 * then read them back or look at the engine's log. A test that plants a preferences file ends the
 * current run first and starts another, which then reads it. Much of the input is bad on purpose:
 * a full disk, damaged or oversized files, pipes, links and folders.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Services/Analytics/LocalAnalytics.h"
#include "Services/Providers.h"
#include "Services/RemoteConfig/LocalRemoteConfig.h"
#include "Tests/Services/ServiceRun.h"
#include "Tests/Support/FullDisk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <sstream>

using namespace Services;
using ::testing::HasSubstr;

namespace {

// Parsing throws on a line that is cut short or empty, which fails the calling test, so reading
// the file also proves its lines whole. The ordered JSON type keeps parameters as they stand in
// the file; the plain one would sort them by name.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(Engine::ReadFile(file));
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

class LocalFiles : public Testing::ServiceRun {
protected:
    void Write(const std::string& name, const std::string& text) { std::ofstream(DataFolder() / name) << text; }
};

TEST_F(LocalFiles, AnEventIsOneLineWithItsParametersInTheOrderGiven)
{
    Run();
    LocalAnalytics analytics(DataFolder());
    analytics.SetUserId("player");
    // No value must become null, 0.0 must stay a floating-point number and 7 an integer. The names
    // are not in alphabetical order, so a sorted container on the way would be noticed.
    analytics.LogEvent("ad_paid", {{"position", std::monostate()},
                                   {"ad_unit", std::string("0123456789abcdef")},
                                   {"value", 0.0},
                                   {"currency", std::string("usd")},
                                   {"level", std::int64_t(7)}});
    analytics.LogEvent("ad_failed_interval", {});

    const auto lines = ReadLines(DataFolder() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_paid");
    EXPECT_EQ(lines[0]["user"], "player");
    std::vector<std::string> order;
    for (const auto& [name, value] : lines[0]["parameters"].items())
        order.push_back(name);
    EXPECT_THAT(order, ::testing::ElementsAre("position", "ad_unit", "value", "currency", "level"));
    EXPECT_TRUE(lines[0]["parameters"]["position"].is_null());
    EXPECT_TRUE(lines[0]["parameters"]["level"].is_number_integer());
    EXPECT_TRUE(lines[0]["parameters"]["value"].is_number_float());
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST_F(LocalFiles, TheEventFileStaysWithinItsBoundAndKeepsTheNewestWholeLines)
{
    // Five hundred events that each hold at least the eleven characters of "level_start" need over
    // 5000 bytes, so the file must be cut more than once on the way.
    constexpr std::uintmax_t Bound = 2000;
    Run();
    LocalAnalytics analytics(DataFolder(), Bound);
    for (int i = 0; i < 500; ++i) {
        analytics.LogEvent("level_start", {{"level", std::int64_t(i)}});
        ASSERT_LE(std::filesystem::file_size(analytics.GetFile()), Bound);
    }
    const auto lines = ReadLines(analytics.GetFile()); // Each one whole, or this throws.
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines.size(), 5u);
    EXPECT_EQ(lines.back()["parameters"]["level"], 499);
    // The level counts the events, so steps of 1 up to 499 show that old lines went from the front
    // and none from the middle.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["parameters"]["level"], lines[i - 1]["parameters"]["level"].get<int>() + 1);
}

TEST_F(LocalFiles, AnEventThatTheDiskHasNoRoomForLeavesTheFileAsItWas)
{
    const std::filesystem::path file = DataFolder() / "analytics.jsonl";
    LocalAnalytics(DataFolder()).LogEvent("before", {});
    const std::string before = Engine::ReadFile(file);

    // Room for a part of the next event, and a few more tries after it.
    EXPECT_TRUE(Testing::OnAFullDisk(before.size() + 20, [&] {
        // The limit is 20 bytes past the present size, while the note alone has 100, so none of
        // the three events fits. A piece of one left behind would break the comparison below.
        LocalAnalytics analytics(DataFolder());
        for (int i = 0; i < 3; ++i)
            analytics.LogEvent("cut", {{"note", std::string(100, 'x')}});
        return true;
    }));
    EXPECT_EQ(Engine::ReadFile(file), before);

    LocalAnalytics analytics(DataFolder());
    analytics.LogEvent("after", {});
    std::vector<std::string> events;
    for (const auto& line : ReadLines(file))
        events.push_back(line["event"]);
    EXPECT_THAT(events, ::testing::ElementsAre("before", "after"));

    // Where less is free than events leave to the save, they wait for room.
    LocalAnalytics nearlyFull(DataFolder(), LocalAnalytics::MaxBytes, "analytics.jsonl",
                              std::numeric_limits<std::uintmax_t>::max());
    // No disk has the largest possible number of bytes free, so both events are refused; there are
    // two to show that the error is logged once and not per event.
    nearlyFull.LogEvent("none", {});
    nearlyFull.LogEvent("none", {});
    EXPECT_EQ(ReadLines(file).size(), 2u);
    EXPECT_EQ(LogLines(Engine::Log::Level::Error).size(), 1u) << WholeLog();
    EXPECT_THAT(WholeLog(), HasSubstr("kept for the save"));
}

TEST_F(LocalFiles, APlayersFileThatIsNoOrdinaryFileIsNeitherReadNorWrittenNorWaitedOn)
{
    const std::filesystem::path outside = DataFolder() / "outside";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool eventsKept; ///< An ordinary file too large is cut down to the newest events.
    };
    // Opened plainly, a pipe without a writer blocks and /dev/zero never ends, while the linked
    // and the oversized file hold valid JSON whose 9 would be taken for the setting.
    for (const auto& [name, make, eventsKept] : {
             Case{"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, false},
             Case{"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
                  false},
             Case{"a link to a file",
                  [&](const auto& file) {
                      std::ofstream(outside) << R"({"minLevelShowAd": 9, "installationId": "x"})";
                      std::filesystem::create_symlink(outside, file);
                  },
                  false},
             Case{"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, false},
             Case{"larger than any such file",
                  [](const auto& file) {
                      std::ofstream(file)
                          << "{\"minLevelShowAd\": 9" << std::string(Engine::PlayerFileLimit, ' ') << "}\n";
                  },
                  true},
         }) {
        SCOPED_TRACE(name);
        // The run must be over before its files are swapped, since the next one reads the
        // preferences afresh. On the first pass there is no run and this does nothing.
        EndRun();
        // remove_all takes away a link itself and not its target, copes with the folder case and
        // does not mind a missing name.
        for (const char* file : {"preferences.json", "remote-config.json", "analytics.jsonl", "outside"})
            std::filesystem::remove_all(DataFolder() / file);
        for (const char* file : {"preferences.json", "remote-config.json", "analytics.jsonl"})
            make(DataFolder() / file);
        const std::string outsideBefore = std::filesystem::exists(outside) ? Engine::ReadFile(outside) : "";

        Run();
        EXPECT_EQ(Engine::Preferences::Get().GetInt("minLevelShowAd", 4), 4);
        EXPECT_THAT(WholeLog(), HasSubstr("preferences.json is damaged"));

        LocalRemoteConfig config(DataFolder());
        std::optional<FetchOutcome> done;
        config.Fetch([&](FetchOutcome fetched) { done = fetched; });
        RunFrames(1);
        // A missing file would complete with the defaults, but one that is there and cannot be
        // taken counts as a failed fetch.
        EXPECT_EQ(done, FetchOutcome::Failed);

        LocalAnalytics analytics(DataFolder());
        analytics.LogEvent("level_start", {});
        // The oversized file is an ordinary one, so it is cut and the new event is its single
        // line. In the other cases the event is dropped and the log says so.
        if (eventsKept) {
            EXPECT_EQ(ReadLines(analytics.GetFile()).size(), 1u);
        } else {
            EXPECT_THAT(WholeLog(), HasSubstr("analytics.jsonl is not kept"));
        }
        if (!outsideBefore.empty()) {
            EXPECT_EQ(Engine::ReadFile(outside), outsideBefore);
        }
    }
}

TEST_F(LocalFiles, TheInstallationIdIsRandomAndMadeOnce)
{
    Run();
    const std::string first = GetInstallationId();
    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(GetInstallationId(), first);
    EndRun();
    Run();
    EXPECT_EQ(GetInstallationId(), first) << "kept for the next run";

    // GetInstallationId takes no folder and answers for the running engine, so the first run ends
    // before one starts on the second folder.
    EndRun();
    const Engine::TemporaryFolder elsewhere;
    Engine::RuntimeSettings another = Settings();
    another.dataFolder = elsewhere.GetPath();
    const Engine::Runtime other(another, [](Engine::TypeRegistry&) {});
    EXPECT_NE(GetInstallationId(), first) << "another installation";
}

TEST_F(LocalFiles, AnInstallationIdIsTakenFromThePreferencesOnlyInTheFormTheGameMakes)
{
    const std::string made = "0123456789abcdef0123456789abcdef";
    // After the first, the values miss the form by capitals, 31 digits, 33 digits, characters that
    // are no hex digits, a line break as the 32nd character, and a number without quotes. Both
    // strings with odd characters are 32 long, so checking the length would not be enough.
    for (const auto& [stored, kept] : {
             std::pair{"\"" + made + "\"", true},
             {R"("0123456789ABCDEF0123456789abcdef")", false},
             {R"("0123456789abcdef0123456789abcde")", false},
             {R"("0123456789abcdef0123456789abcdef0")", false},
             {R"("\"\u0000\u001b[2J6789abcdef0123456789abcdef")", false},
             {R"("0123456789abcdef0123456789abcde\n")", false},
             {"12345678901234567890123456789012", false},
         }) {
        SCOPED_TRACE(stored);
        EndRun();
        Write("preferences.json", "{\"installationId\": " + stored + "}");
        Run();
        // Counted after the start, so warnings from the start itself do not matter. A refused
        // value adds 1 at the first call, and the second call adds none.
        const std::size_t warnings = LogLines(Engine::Log::Level::Warning).size();
        const std::string id = GetInstallationId();
        EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_EQ(id == made, kept);
        EXPECT_EQ(GetInstallationId(), id);
        EXPECT_EQ(LogLines(Engine::Log::Level::Warning).size(), warnings + (kept ? 0 : 1)) << "said once";
    }
}

TEST_F(LocalFiles, RemoteConfigurationComesFromItsFileWhenThereIsOne)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        FetchOutcome outcome;
        FetchStatus status;
        ConfigValue interval;
    };
    for (const auto& [name, file, outcome, status, interval] : {
             Case{"no file", std::nullopt, FetchOutcome::Completed, FetchStatus::Success, 25.0},
             Case{"values", R"({"interstitialAd_Interval": 40, "ignored": true})", FetchOutcome::Completed,
                  FetchStatus::Success, std::int64_t(40)},
             Case{"damaged", "{\"interstitialAd_Interval\": 4", FetchOutcome::Failed, FetchStatus::Failure, 25.0},
             Case{"not an object", "[1, 2]", FetchOutcome::Failed, FetchStatus::Failure, 25.0},
         }) {
        SCOPED_TRACE(name);
        // Takes away the previous case's file, so that "no file" really means none; removing a
        // missing one is no error.
        std::filesystem::remove(DataFolder() / "remote-config.json");
        if (file)
            Write("remote-config.json", *file);
        LocalRemoteConfig config(DataFolder());
        Run();
        config.SetDefaults({{"interstitialAd_Interval", 25.0}});
        std::optional<FetchOutcome> done;
        config.Fetch([&](FetchOutcome fetched) { done = fetched; });
        EXPECT_EQ(done, std::nullopt) << "the answer comes on a later frame";
        RunFrames(1);
        EXPECT_EQ(done, outcome);
        EXPECT_EQ(config.GetInfo().lastFetchStatus, status);
        // Even where the file says 40, the fetch alone leaves 25.0 in place, and Activate makes
        // the switch. After a failed fetch Activate changes nothing.
        EXPECT_EQ(config.GetValue("interstitialAd_Interval"), ConfigValue(25.0)) << "nothing is active before that";
        config.Activate();
        EXPECT_EQ(config.GetValue("interstitialAd_Interval"), interval);
        EXPECT_EQ(config.GetValue("ignored"), std::nullopt);
    }
    EXPECT_THAT(WholeLog(), HasSubstr("\"ignored\" is neither a number nor a text"));
}

} // namespace
