/*
 * Sets up a game with no display from the command line and then drives it in one of two ways.
 * Drive settles the data folder, the save and the seed before a game exists, because the game is
 * built from them. After that it either hands over to the random player, or builds a playtest and
 * answers commands from standard input until the input ends.
 */
#include "App/Settings.h"
#include "Engine/Core/Files.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Tools/Driver/Commands.h"
#include "Tools/Driver/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr Engine::PixelSize PhoneSize{540, 1170};
constexpr std::int64_t MonkeyProgressEvery = 100000; ///< Frames of the random player between its progress lines.

struct Options {
    int framesPerSecond = 60;
    bool fixedRate = false; ///< The frame rate was given, and the random player keeps it over its quits.
    std::uint64_t seed = 1;
    int level = 0;
    std::string ads = "ready";
    bool draw = false;
    std::int64_t monkey = 0;
};

void AddOptions(CLI::App& parser, Options& options)
{
    // The callback runs when the option is given, so an explicit `--fps 60` can be told from the
    // default 60.
    parser
        .add_option("--fps", options.framesPerSecond,
                    "Frames to a second of the clock; the random player keeps it, rather than changing it as it quits")
        ->check(CLI::Range(10, 1000))
        ->each([&options](const std::string&) { options.fixedRate = true; });
    parser.add_option("--seed", options.seed, "The seed of all randomness");
    // Zero cannot be given, which leaves it free to mean that the save is kept as it is.
    parser.add_option("--level", options.level, "Start from a save at this level")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    // Drive dereferences what ParseMode makes of the name, so ParseMode must know each name listed
    // here.
    parser.add_option("--ads", options.ads, "How the house ad network answers")
        ->check(CLI::IsMember({"ready", "no-fill", "display-fails", "offline"}));
    parser.add_flag("--draw", options.draw, "Draw every frame");
    parser
        .add_option("--monkey", options.monkey, "Let a random player play this many frames from the seed, and report")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber);
}

/// Prints the random player's report, and fails if it found a fault.
void RunMonkey(const App::Settings& settings, const Options& options)
{
    Driver::Monkey::Options monkey{settings.runtime, options.seed, options.monkey};
    // A given rate becomes the whole list, so a quit can draw no other. Otherwise the default goes
    // in front: the first game runs at it, and later ones draw from it and the rest.
    if (options.fixedRate)
        monkey.framesPerSecond = {options.framesPerSecond};
    else
        monkey.framesPerSecond.insert(monkey.framesPerSecond.begin(), options.framesPerSecond);
    monkey.progressEvery = MonkeyProgressEvery;
    const Driver::Monkey::Report report = Driver::Monkey(monkey).Run();
    // Printed before the throw below, so the report comes out even when there are faults.
    std::cout << report.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    if (!report.faults.empty())
        throw std::runtime_error(report.faults.front());
}

void Drive(App::Settings& settings, const Options& options)
{
    // Declared first and so destroyed last: the temporary folder outlives the game that keeps its
    // files there.
    std::optional<Engine::TemporaryFolder> scratch;
    if (settings.runtime.dataFolder.empty())
        settings.runtime.dataFolder = scratch.emplace().GetPath();
    if (options.level > 0)
        Driver::Playtest::SaveAtLevel(settings.runtime.dataFolder, options.level);
    settings.runtime.seed = options.seed;
    const Engine::Device device(settings.size.value_or(PhoneSize));
    const Engine::AudioOutput silence;
    // The random player installs its own ad network and builds its own games, so it branches off
    // before either is made here.
    if (options.monkey > 0)
        return RunMonkey(settings, options);
    const Services::LocalAdNetwork::Mode ads = *Services::LocalAdNetwork::ParseMode(options.ads);
    Services::Providers::UseAds([ads] { return std::make_unique<Services::LocalAdNetwork>(ads); });
    Driver::Playtest game(settings.runtime, options.framesPerSecond, options.draw);
    for (std::string line; std::getline(std::cin, line);) {
        // An error may quote the line, which need not be valid UTF-8.
        std::cout << Driver::RunCommand(game, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << std::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    return App::RunProgram(
        argc, argv, "Runs the game with no display. Reads a command a line, and answers each with a line of JSON.",
        [&](CLI::App& parser) { AddOptions(parser, options); },
        [&](App::Settings& settings) { Drive(settings, options); });
}
