/*
 * Runs the program's own entry function in-process with made-up command lines and checks the exit
 * code, the printed text and the settings that reach the game. RunProgram gathers these into an
 * Outcome, and the tests judge only that. A refused option, like a failure inside the run
 * callback, has to end as a non-zero exit code and one line on the error stream. The last test
 * skips the program frame and opens the sound card directly, watching the log instead.
 */
#include "App/Settings.h"
#include "Engine/Core/Log.h"
#include "Engine/Media/SoundCard.h"
#include "Engine/Platform/Window.h"
#include "Tests/Support/Environment.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Starts out as "did not run". If the program stops before its callback, `settings` keeps its
// default values, so check `ran` before reading it.
struct Outcome {
    int exitCode = 0;
    bool ran = false;
    std::string out;
    std::string error;
    App::Settings settings;
};

/// The program's own frame around `run`, as `main` calls it.
Outcome RunProgram(std::vector<std::string> arguments, const std::function<void(App::Settings&)>& run = {})
{
    std::string program = "blinkblade";
    // These pointers lead into `program` and `arguments`, so both must stay alive and unresized
    // until the run is over. `arguments` is taken by value to give writable characters for argv.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    Outcome outcome;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The callback stands where the game would be. It copies the settings before calling `run`, so
    // they are kept even when `run` throws.
    outcome.exitCode = App::RunProgram(int(argv.size()), argv.data(), "A test.", {}, [&](App::Settings& settings) {
        outcome.ran = true;
        outcome.settings = settings;
        if (run)
            run(settings);
    });
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.error = testing::internal::GetCapturedStderr();
    return outcome;
}

void ExpectOneLineOfFailure(const Outcome& outcome)
{
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.error.starts_with("blinkblade: ")) << outcome.error;
    // Counting newlines catches an argument echoed raw: "--frobnicate\n..." would bring a second
    // one into the message. Together with the check on the ending, the single newline has to be
    // the last character.
    EXPECT_EQ(std::ranges::count(outcome.error, '\n'), 1) << outcome.error;
    EXPECT_TRUE(outcome.error.ends_with('\n'));
}

using Testing::Environment;

TEST(Options, ABadOneIsRefusedInOneLine)
{
    // Besides unknown options and missing values, the sizes cover a missing height, words, a third
    // number, a capital X, a minus sign, a width of 99 and a height of 9000.
    for (const std::vector<std::string>& arguments : std::initializer_list<std::vector<std::string>>{
             {"--frobnicate"},
             {"--frobnicate\n\x1b[2Jforged"},
             {"stray"},
             {"--size"},
             {"--size", "540"},
             {"--size", "540x"},
             {"--size", "wide x tall"},
             {"--size", "540x1170x2"},
             {"--size", "540X1170"},
             {"--size", "-540x1170"},
             {"--size", "99x1170"},
             {"--size", "540x9000"},
             {"--data-dir"},
             {"--content"},
         }) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        const Outcome outcome = RunProgram(arguments);
        EXPECT_FALSE(outcome.ran);
        ExpectOneLineOfFailure(outcome);
    }
}

TEST(Options, GoodOnesReachTheGame)
{
    const Outcome outcome = RunProgram({"--size", "540x1170", "--data-dir", "saves", "--content", "elsewhere"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.error;
    // Stops here if the callback was not reached, since the settings below would then be mere
    // defaults.
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.settings.size, std::optional(Engine::PixelSize{540, 1170}));
    EXPECT_EQ(outcome.settings.runtime.dataFolder, "saves");
    EXPECT_EQ(outcome.settings.runtime.contentFolder, "elsewhere");

    const Outcome plain = RunProgram({});
    ASSERT_TRUE(plain.ran);
    EXPECT_EQ(plain.settings.size, std::nullopt) << "Fitted to the desktop";
    EXPECT_TRUE(plain.settings.runtime.dataFolder.empty()) << "The player's own folder";
    EXPECT_FALSE(plain.settings.runtime.contentFolder.empty());
}

TEST(Options, HelpAndVersionAnswerWithoutPlaying)
{
    const Outcome help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_FALSE(help.ran);
    for (const char* option : {"--size WxH", "--data-dir DIR", "--content DIR", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const Outcome version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_FALSE(version.ran);
    EXPECT_TRUE(version.out.starts_with("Blinkblade ")) << version.out;
}

TEST(Options, WithNoDisplayTheGameSaysSoInOneLine)
{
    for (const char* display : {"offscreen", "dummy"}) {
        SCOPED_TRACE(display);
        const Environment driver("SDL_VIDEODRIVER", display);
        // The window is a temporary, built and dropped at once. Its failure to open is the whole
        // test, and the error has to travel out through the program frame to become an exit code
        // and a line.
        const Outcome outcome =
            RunProgram({}, [](App::Settings& settings) { Engine::Window(App::Title, settings.size); });
        ExpectOneLineOfFailure(outcome);
        EXPECT_NE(outcome.error.find("display"), std::string::npos) << outcome.error;
    }
    // Nothing at all to say where a desktop would be.
    const Environment noDriver("SDL_VIDEODRIVER", "");
    const Environment noX("DISPLAY", "");
    const Environment noWayland("WAYLAND_DISPLAY", "");
    const Outcome outcome = RunProgram({}, [](App::Settings& settings) { Engine::Window(App::Title, settings.size); });
    ExpectOneLineOfFailure(outcome);
}

TEST(Options, WithNoSoundCardTheGameWarnsAndPlaysOn)
{
    const Environment driver("SDL_AUDIODRIVER", "no-such-sound-card");
    std::vector<Engine::Log::Level> levels;
    Engine::Log::Redirect([&](Engine::Log::Level level, std::string_view) { levels.push_back(level); });
    const std::unique_ptr<Engine::AudioOutput> sound = Engine::OpenSoundCard();
    // The redirected log holds a reference to the local `levels`, so it is put back before the
    // test can end.
    Engine::Log::Redirect({});
    EXPECT_NE(sound, nullptr);
    // Comparing the whole list demands exactly one line, a warning; a second line or an error
    // would fail.
    EXPECT_EQ(levels, std::vector{Engine::Log::Level::Warning});
}

} // namespace
