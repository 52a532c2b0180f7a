/*
 * Works out how a run is set up and checks the content's ad settings. RunProgram starts from
 * Settings::Defaults, lets the command line overwrite them, and hands the result to the caller's
 * function, turning exceptions thrown on the way into an exit code. AdSettings is loaded through
 * its schema, which runs Check afterwards, and UseAdSettings passes the loaded values on to
 * Services::Providers.
 */
#include "App/Settings.h"

#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/FieldReader.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Window.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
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
    // Reading the last number must reach the end of the text, so "1280x720" passes while
    // "1280x720p" and "1280x720 " do not. The clamp changes a size outside the limits, so
    // "1280x99" is refused, and 100 and 8192 themselves are allowed.
    if (!stream || !stream.eof() || by != 'x' || glm::clamp(size, Least, Most) != size)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Least, Most));
    return size;
}

bool IsKey(std::string_view text)
{
    // The lambda takes an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold.
    return text.size() == AdSettings::KeyLength &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool IsUnit(std::string_view text)
{
    return text.size() == AdSettings::UnitLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An installed game keeps its content and a copy of its font in a folder of its own, INSTALLED_DATA from the program's
// folder (such as "../share/blinkblade"). A game run from its build folder has none there.
std::optional<std::filesystem::path> FindInstalledData()
{
    const std::optional<std::filesystem::path> program = Engine::FindProgramFolder();
    if (!program)
        return std::nullopt;
    // With the program in /usr/bin and "../share/blinkblade", this gives /usr/share/blinkblade.
    // The ".." is removed from the text alone, without following links.
    const std::filesystem::path folder = (*program / INSTALLED_DATA).lexically_normal();
    std::error_code error;
    // The error code keeps this from throwing: a folder that cannot be examined counts as not
    // installed.
    if (!std::filesystem::is_directory(folder / "Content", error))
        return std::nullopt;
    return folder;
}

} // namespace

void AdSettings::Describe(Engine::Schema<AdSettings>& schema)
{
    schema.Field("sdkKey", &AdSettings::sdkKey).Required();
    schema.Field("interstitial", &AdSettings::interstitial).Required();
    schema.Field("rewarded", &AdSettings::rewarded).Required();
    schema.Field("banner", &AdSettings::banner).Required();
    schema.Field("appOpen", &AdSettings::appOpen).Required();
    schema.Field("mrec", &AdSettings::mrec).Required();
    schema.AfterLoad(&AdSettings::Check);
}

void AdSettings::Check() const
{
    // Said without the value, which would put the key in the log.
    Engine::ExpectContent(IsKey(sdkKey), fmt::format("\"sdkKey\" to be {} letters, digits and underscores", KeyLength));
    for (const auto& [name, unit] :
         {std::pair{"interstitial", &interstitial}, std::pair{"rewarded", &rewarded}, std::pair{"banner", &banner},
          std::pair{"appOpen", &appOpen}, std::pair{"mrec", &mrec}}) {
        Engine::ExpectContent(IsUnit(*unit),
                              fmt::format("\"{}\" to be {} lower-case hexadecimal digits", name, UnitLength));
    }
}

void UseAdSettings()
{
    Services::Providers::SetAdSettings(Engine::AssetLibrary::Get().Load<AdSettings>(AdSettings::Name).Get());
}

Settings Settings::Defaults()
{
    if (const auto installed = FindInstalledData()) {
        // Only the file name of FONT is looked for beside the content; if that copy is absent, the
        // path from the build is used.
        const std::filesystem::path font = *installed / std::filesystem::path(FONT).filename();
        return {{.contentFolder = *installed / "Content",
                 .dataFolder = {},
                 .font = std::filesystem::exists(font) ? font : std::filesystem::path(FONT)},
                std::nullopt};
    }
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
        // Play's caller passes an empty function, and calling one would throw.
        if (addOptions)
            addOptions(options);
        // The options write straight into settings, so run must come after this. A bad --size
        // throws from here.
        options.parse(argc, argv);
        run(settings);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const std::exception& error) {
        // The reason may quote a file or an argument, and stays one line all the same.
        fmt::print(stderr, "{}: {}\n", program, Engine::Log::Escape(error.what()));
        return EXIT_FAILURE;
    }
}

} // namespace App
