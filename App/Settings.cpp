#include "App/Settings.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace App {
namespace {

Engine::PixelSize ParseSize(const std::string& text)
{
    constexpr int Least = 100;
    constexpr int Most = 8192;
    std::istringstream stream(text);
    Engine::PixelSize size{0};
    char by = 0;
    stream >> size.x >> by >> size.y;
    if (!stream || !stream.eof() || by != 'x' || glm::clamp(size, Least, Most) != size)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Least, Most));
    return size;
}

} // namespace

Settings Settings::Defaults()
{
    return {{.contentFolder = SOURCE_CONTENT, .dataFolder = {}, .font = FONT}, std::nullopt};
}

int RunProgram(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& addOptions,
               const std::function<void(Settings&)>& run)
{
    const std::string program = std::filesystem::path(argv[0]).filename();
    Settings settings = Settings::Defaults();
    CLI::App options(description, program);
    try {
        options.set_version_flag("--version", fmt::format("{} {}", Title, VERSION));
        options
            .add_option_function<std::string>(
                "--size", [&](const std::string& text) { settings.size = ParseSize(text); }, "The screen, in pixels")
            ->type_name("WxH");
        options.add_option("--data-dir", settings.runtime.dataFolder, "Where the player's files are")->type_name("DIR");
        options.add_option("--content", settings.runtime.contentFolder, "Where the content is")->type_name("DIR");
        if (addOptions)
            addOptions(options);
        options.parse(argc, argv);
        run(settings);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace App
