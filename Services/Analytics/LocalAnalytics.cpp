#include "Services/Analytics/LocalAnalytics.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <ctime>

namespace Services {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder, std::uintmax_t maxBytes,
                               const std::string& fileName, std::uintmax_t keptFree)
    : _file(folder / fileName), _maxBytes(maxBytes), _keptFree(keptFree)
{
    // What a kill left goes at start: a draft, and the first part of a long line that the system was writing in
    // pieces. If the file cannot be looked at now, it is looked at again before the first event.
    Engine::ClearDraft(_file);
    try {
        DropUnfinishedLine();
        _endChecked = true;
    } catch (const std::exception&) {
        _endChecked = false;
    }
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
        // Events are worth less than progress: on a disk that fills up, the last of the room is the save's.
        std::error_code unknown;
        if (std::filesystem::space(_file.parent_path(), unknown).available < _keptFree && !unknown)
            throw std::runtime_error("the disk is nearly full, and what room there is is kept for the save");
        if (!_endChecked) {
            DropUnfinishedLine();
            _endChecked = true;
        }
        MakeRoom(line.size());
        Engine::AppendToFile(_file, line);
        _failed = false;
    } catch (const std::exception& error) {
        // An append that failed left the file as it was, but the end is looked at again in case even that failed.
        _endChecked = false;
        if (!std::exchange(_failed, true))
            Engine::Log::Error("{} is not kept: {}", _file.string(), error.what());
    }
}

void LocalAnalytics::MakeRoom(std::uintmax_t needed) const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // Down to half, so that the file is not rewritten for every event once it is full.
    if (!error && size + needed > _maxBytes)
        KeepNewestLines(std::min(_maxBytes / 2, _maxBytes - needed));
}

void LocalAnalytics::DropUnfinishedLine() const
{
    if (const std::string last = Engine::ReadPlayerFileEnd(_file, 1).value_or(""); last.empty() || last == "\n")
        return;
    // The system may write a long line in pieces, and a kill between them leaves the first ones. No line is longer
    // than the file may be, so the last whole one ends in this.
    const std::string end = Engine::ReadPlayerFileEnd(_file, _maxBytes + 1).value_or("");
    const std::size_t lastEnd = end.rfind('\n');
    const std::uintmax_t size = std::filesystem::file_size(_file);
    std::filesystem::resize_file(_file, lastEnd == std::string::npos ? 0 : size - end.size() + lastEnd + 1);
    Engine::Log::Warning("{}: an unfinished line is left out", _file.string());
}

void LocalAnalytics::KeepNewestLines(std::uintmax_t most) const
{
    // One byte more tells whether the first one begins a line.
    const std::string text = Engine::ReadPlayerFileEnd(_file, most + 1).value_or("");
    const std::size_t start = text.size() > most ? text.find('\n') + 1 : 0;
    const std::size_t end = text.rfind('\n') + 1;
    Engine::ReplaceFile(_file, start < end ? std::string_view(text).substr(start, end - start) : "");
}

} // namespace Services
