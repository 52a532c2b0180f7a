#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

// The game itself, in a window on a virtual display of the test's own, is ended in each way that a window manager or
// the system may end it, in play and in the background: each time it ends at once and of its own accord, says why, and
// leaves the player's record as it was. Needs Xvfb and xdotool; without them it is skipped.

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

bool IsInstalled(const char* program)
{
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

/// A program of the test's own, with its output in a file. It is killed if it still runs when this goes.
class Child {
public:
    /// `environment` is set on top of the test's own, whose display and sound are left out. The child's descriptor 3
    /// is `keep`, when there is one.
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          const std::filesystem::path& output, int keep = -1)
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && !name.starts_with("SDL_"))
                variables.emplace_back(*variable);
        }
        variables.insert(variables.end(), environment.begin(), environment.end());
        const auto pointers = [](const std::vector<std::string>& texts) {
            std::vector<char*> each(texts.size() + 1, nullptr);
            std::ranges::transform(texts, each.begin(),
                                   [](const std::string& text) { return const_cast<char*>(text.c_str()); });
            return each;
        };
        const std::vector<char*> argv = pointers(arguments);
        const std::vector<char*> envp = pointers(variables);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        // A descriptor put in its own place keeps its closing on exec.
        if (keep == 3)
            fcntl(keep, F_SETFD, 0);
        else if (keep >= 0)
            posix_spawn_file_actions_adddup2(&files, keep, 3);
        // The test's runner may have had the signals that end a game ignored or held.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        for (const int ending : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&signals, ending);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (posix_spawnp(&_pid, argv[0], &files, &attributes, argv.data(), envp.data()) != 0)
            _pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }
    ~Child()
    {
        if (!_status && _pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t GetPid() const { return _pid; }

    /// How it ended, once it has, within `time`.
    std::optional<int> WaitForEnd(Clock::duration time)
    {
        for (const Clock::time_point end = Clock::now() + time; !_status && _pid > 0;) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid)
                _status = status;
            else if (Clock::now() > end)
                break;
            else
                std::this_thread::sleep_for(20ms);
        }
        return _status;
    }

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};

std::string Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Runs a small program to its end, and gives what it printed.
std::string RunToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const std::filesystem::path& output)
{
    Child child(arguments, environment, output);
    child.WaitForEnd(10s);
    return Read(output);
}

/// An X server of the test's own, on a display number that it chose itself.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder)
    {
        int number[2];
        if (pipe2(number, O_CLOEXEC) != 0)
            return;
        _server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "640x640x24"},
            std::vector<std::string>{}, folder / "display.log", number[1]);
        close(number[1]);
        // The server gives the number and then a new line, and stops if it cannot write the line.
        std::string digits;
        pollfd ready{number[0], POLLIN, 0};
        for (char next = 0; !digits.ends_with('\n') && poll(&ready, 1, 10000) == 1 && read(number[0], &next, 1) == 1;)
            digits += next;
        if (digits.ends_with('\n'))
            _name = ":" + digits.substr(0, digits.size() - 1);
        close(number[0]);
    }

    /// Empty when the server did not start.
    const std::string& GetName() const { return _name; }
    void Stop()
    {
        kill(_server->GetPid(), SIGTERM);
        _server->WaitForEnd(10s);
    }

private:
    std::optional<Child> _server;
    std::string _name;
};

/// The game in a window of 200 by 400 on a display of its own, with a folder of its own for the display's log, the
/// game's and its data.
class WindowedGame {
public:
    explicit WindowedGame(const std::optional<Json>& record)
        : _display(_temporary.GetPath()), _folder(_temporary.GetPath()), _log(_folder / "game.log")
    {
        if (_display.GetName().empty())
            return;
        std::filesystem::create_directories(_folder / "data");
        if (record)
            std::ofstream(_folder / "data" / "save.json") << record->dump(2);
        std::vector<std::string> environment = OnDisplay();
        environment.insert(environment.end(), {"SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=1"});
        _game.emplace(std::vector<std::string>{GAME, "--size", "200x400", "--data-dir", (_folder / "data").string()},
                      environment, _log);
    }

    bool IsRunning() { return _game && !_game->WaitForEnd(0s); }
    Child& Game() { return *_game; }
    VirtualDisplay& Display() { return _display; }
    std::string Log() const { return Read(_log); }
    const std::filesystem::path& Folder() const { return _folder; }

    /// Until the log has said `line` `times` times.
    bool WaitFor(std::string_view line, int times = 1)
    {
        for (const Clock::time_point end = Clock::now() + 60s; Clock::now() < end && IsRunning();) {
            const std::string said = Log();
            int seen = 0;
            for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
                ++seen;
            if (seen >= times)
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    /// What xdotool prints, asked with `arguments` after "xdotool"; "WINDOW" stands for the game's window.
    std::string Xdotool(std::vector<std::string> arguments)
    {
        if (_window.empty()) {
            std::istringstream windows(RunToEnd({"xdotool", "search", "--pid", std::to_string(_game->GetPid())},
                                                OnDisplay(), _folder / "search.txt"));
            windows >> _window;
        }
        for (std::string& argument : arguments)
            argument = argument == "WINDOW" ? _window : argument;
        arguments.insert(arguments.begin(), "xdotool");
        return RunToEnd(arguments, OnDisplay(), _folder / "xdotool.txt");
    }

private:
    std::vector<std::string> OnDisplay() const { return {"DISPLAY=" + _display.GetName()}; }

    Engine::TemporaryFolder _temporary;
    VirtualDisplay _display;
    std::filesystem::path _folder;
    std::filesystem::path _log;
    std::optional<Child> _game;
    std::string _window;
};

bool CanRunWindows()
{
    return IsInstalled("Xvfb") && IsInstalled("xdotool");
}

/// Each way in which the game may be told to end from outside.
enum class Ending { WindowDestroyed, ConnectionDropped, DisplayStopped, Terminated, Interrupted, HungUp };

struct Case {
    const char* name;
    Ending ending;
    bool inBackground;
    const char* reason; ///< What the game's last line of log says.
};

void PrintTo(const Case& test, std::ostream* out)
{
    *out << test.name;
}

class Closing : public testing::TestWithParam<Case> {};

TEST_P(Closing, EndsTheGameAtOnceWithNoErrorAndTheRecordAsItWas)
{
    ASSERT_TRUE(CanRunWindows()) << "Xvfb and xdotool, both in Tools/packages.txt, are not installed";
    const Case& test = GetParam();
    const Json record = {{"gameData",
                          {{"Coins", 1234},
                           {"CurrentLevelId", 7},
                           {"SkinId", 3},
                           {"UnlockSkins", {1, 3}},
                           {"MusicEnable", false},
                           {"SoundEnable", true},
                           {"VibrateEnable", false},
                           {"Rated", true}}}};
    WindowedGame game(record);
    ASSERT_FALSE(game.Display().GetName().empty()) << Read(game.Folder() / "display.log");
    ASSERT_TRUE(game.WaitFor("The first frame is on the screen")) << game.Log();
    if (test.inBackground) {
        game.Xdotool({"windowunmap", "WINDOW"});
        ASSERT_TRUE(game.WaitFor("The game is in the background")) << game.Log();
    }

    const pid_t pid = game.Game().GetPid();
    switch (test.ending) {
    case Ending::WindowDestroyed: game.Xdotool({"windowclose", "WINDOW"}); break;
    case Ending::ConnectionDropped: game.Xdotool({"windowkill", "WINDOW"}); break;
    case Ending::DisplayStopped: game.Display().Stop(); break;
    case Ending::Terminated: kill(pid, SIGTERM); break;
    case Ending::Interrupted: kill(pid, SIGINT); break;
    case Ending::HungUp: kill(pid, SIGHUP); break;
    }

    const std::optional<int> status = game.Game().WaitForEnd(10s);
    const std::string said = game.Log();
    ASSERT_TRUE(status) << "Still running\n" << said;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "Ended with " << *status << "\n" << said;
    EXPECT_NE(said.find(test.reason), std::string::npos) << said;
    for (const char* fault : {"X Error", "X connection", "XIO"})
        EXPECT_EQ(said.find(fault), std::string::npos) << fault << "\n" << said;
    EXPECT_EQ(Json::parse(Read(game.Folder() / "data" / "save.json"), nullptr, false), record);
}

constexpr const char* Destroyed = "Another program destroyed the window";
constexpr const char* Lost = "The connection to the display was lost";
constexpr const char* Asked = "Asked to stop";
constexpr const char* AskedByAHangUp = "Asked to stop by a hang-up";

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    testing::Values(Case{"WindowDestroyed", Ending::WindowDestroyed, false, Destroyed},
                    Case{"ConnectionDropped", Ending::ConnectionDropped, false, Lost},
                    Case{"DisplayStopped", Ending::DisplayStopped, false, Lost},
                    Case{"Terminated", Ending::Terminated, false, Asked},
                    Case{"Interrupted", Ending::Interrupted, false, Asked},
                    Case{"HungUp", Ending::HungUp, false, AskedByAHangUp},
                    Case{"WindowDestroyedInTheBackground", Ending::WindowDestroyed, true, Destroyed},
                    Case{"ConnectionDroppedInTheBackground", Ending::ConnectionDropped, true, Lost},
                    Case{"DisplayStoppedInTheBackground", Ending::DisplayStopped, true, Lost},
                    Case{"TerminatedInTheBackground", Ending::Terminated, true, Asked},
                    Case{"HungUpInTheBackground", Ending::HungUp, true, AskedByAHangUp}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The window minimised with the button held, and the button let go while it is away, as a shortcut of the desktop
// may do: the press ends there, and the first tap after the return, on the advertisement that the return brings,
// closes it.
TEST(Background, APressHeldIntoItEndsThereAndTheFirstTapAfterTheReturnCounts)
{
    ASSERT_TRUE(CanRunWindows()) << "Xvfb and xdotool, both in Tools/packages.txt, are not installed";
    WindowedGame game(std::nullopt);
    ASSERT_FALSE(game.Display().GetName().empty()) << Read(game.Folder() / "display.log");
    const char* const loaded = "LoadingManager: ShowPanel False";
    ASSERT_TRUE(game.WaitFor(loaded)) << game.Log();

    game.Xdotool({"mousemove", "--window", "WINDOW", "40", "200", "mousedown", "1"});
    game.Xdotool({"windowunmap", "WINDOW"});
    ASSERT_TRUE(game.WaitFor("The game is in the background")) << game.Log();
    game.Xdotool({"mouseup", "1"});
    game.Xdotool({"windowmap", "WINDOW"});
    ASSERT_TRUE(game.WaitFor("Ads AppOpen Ads Show")) << game.Log();
    std::this_thread::sleep_for(500ms);

    // The advertisement's close, in the top right corner.
    game.Xdotool({"mousemove", "--window", "WINDOW", "179", "20", "click", "1"});
    EXPECT_TRUE(game.WaitFor(loaded, 2)) << game.Log();
}

} // namespace
