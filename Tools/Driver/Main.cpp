#include "App/Settings.h"
#include "Engine/Core/Files.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Tools/Driver/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr Engine::PixelSize PhoneSize{540, 1170};

struct Options {
    int framesPerSecond = 60;
    std::uint64_t seed = 1;
    int level = 0;
    std::string ads = "ready";
    bool draw = false;
};

void AddOptions(CLI::App& parser, Options& options)
{
    parser.add_option("--fps", options.framesPerSecond, "Frames to a second of the clock")->check(CLI::Range(10, 1000));
    parser.add_option("--seed", options.seed, "The seed of all randomness");
    parser.add_option("--level", options.level, "Start from a save at this level")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    parser.add_option("--ads", options.ads, "How the house ad network answers")
        ->check(CLI::IsMember({"ready", "no-fill", "display-fails", "offline"}));
    parser.add_flag("--draw", options.draw, "Draw every frame");
}

void Drive(App::Settings& settings, const Options& options)
{
    std::optional<Engine::TemporaryFolder> scratch;
    if (settings.runtime.dataFolder.empty())
        settings.runtime.dataFolder = scratch.emplace().GetPath();
    if (options.level > 0)
        Driver::Playtest::SaveAtLevel(settings.runtime.dataFolder, options.level);
    settings.runtime.seed = options.seed;
    const Services::LocalAdNetwork::Mode ads = *Services::LocalAdNetwork::ParseMode(options.ads);
    Services::Providers::UseAds([ads] { return std::make_unique<Services::LocalAdNetwork>(ads); });

    const Engine::Device device(settings.size.value_or(PhoneSize));
    const Engine::AudioOutput silence;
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
