#include "Services/Analytics/LocalAnalytics.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>

namespace Services {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder, std::uintmax_t maxBytes,
                               const std::string& fileName)
    : _file(folder / fileName), _maxBytes(maxBytes)
{
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    auto values = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    values[parameter.name] = nullptr;
                else
                    values[parameter.name] = value;
            },
            parameter.value);
    }
    nlohmann::ordered_json event{{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)))},
                                 {"user", _userId.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(_userId)},
                                 {"event", name},
                                 {"parameters", std::move(values)}};
    // Text from a network or a player's file need not be UTF-8; it is written with replacement characters.
    const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    if (line.size() > _maxBytes)
        return;

    try {
        if (!_endChecked) {
            DropUnfinishedLine();
            _endChecked = true;
        }
        MakeRoom(line.size());
        std::ofstream file(_file, std::ios::app | std::ios::binary);
        file << line;
        file.flush();
        if (!file)
            throw std::runtime_error("it could not be written");
        _failed = false;
    } catch (const std::exception& error) {
        if (!std::exchange(_failed, true))
            Engine::Log::Error("{} is not kept: {}", _file.string(), error.what());
    }
}

void LocalAnalytics::MakeRoom(std::uintmax_t needed)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error || size + needed <= _maxBytes)
        return;

    // Down to half, so that the file is not rewritten for every event once it is full.
    const std::string text = Engine::ReadFile(_file);
    const std::uintmax_t keep = std::min(_maxBytes / 2, _maxBytes - needed);
    std::size_t start = text.size() > keep ? text.size() - keep : 0;
    if (start > 0) {
        const std::size_t lineEnd = text.find('\n', start - 1);
        start = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    Engine::ReplaceFile(_file, std::string_view(text).substr(start));
}

void LocalAnalytics::DropUnfinishedLine() const
{
    std::ifstream file(_file, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0)
        return;
    file.seekg(-1, std::ios::end);
    if (file.get() == '\n')
        return;

    // The system may write a long line in pieces, and a kill between them leaves the first ones.
    const std::string text = Engine::ReadFile(_file);
    const std::size_t end = text.rfind('\n');
    std::filesystem::resize_file(_file, end == std::string::npos ? 0 : end + 1);
    Engine::Log::Warning("{}: an unfinished line is left out", _file.string());
}

} // namespace Services
