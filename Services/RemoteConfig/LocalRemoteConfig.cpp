/*
 * Serves configuration values from a file through three maps. `StartFetch` reads the file into the
 * fetched values, `Activate` copies those over the active ones, and `GetValue` looks among the
 * active ones before the defaults. A fetch therefore changes no answer until it is activated.
 */
#include "Services/RemoteConfig/LocalRemoteConfig.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PlayerJson.h"

#include <cstdint>

namespace Services {

void LocalRemoteConfig::SetDefaults(const std::vector<ConfigEntry>& defaults)
{
    // Adds to the defaults of earlier calls; for a repeated key the last value wins.
    for (const ConfigEntry& entry : defaults)
        _defaults.insert_or_assign(entry.key, entry.value);
}

std::optional<ConfigValue> LocalRemoteConfig::GetValue(const std::string& key) const
{
    if (const auto active = _active.find(key); active != _active.end())
        return active->second;
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end())
        return fallback->second;
    return std::nullopt;
}

void LocalRemoteConfig::StartFetch()
{
    _info.fetchTime = std::chrono::system_clock::now();
    try {
        std::map<std::string, ConfigValue> fetched;
        if (const std::optional<std::string> text = Engine::ReadPlayerFile(_file)) {
            const auto document = Engine::ParsePlayerJson(*text);
            if (!document.is_object())
                throw std::runtime_error("it holds no object");
            // A member of another kind, such as `true` or `null`, costs only itself and not the
            // fetch.
            for (const auto& [key, value] : document.items()) {
                // A whole number too large for a signed 64 bits is kept as a real one.
                const bool tooLarge =
                    value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX);
                // 9223372036854775807 stays whole; 9223372036854775808 passes the integer test
                // too, but would turn negative as a signed value, so it goes to the next branch.
                if (value.is_number_integer() && !tooLarge)
                    fetched[key] = value.get<std::int64_t>();
                else if (value.is_number())
                    fetched[key] = value.get<double>();
                else if (value.is_string())
                    fetched[key] = value.get<std::string>();
                else
                    Engine::Log::Warning("{}: \"{}\" is neither a number nor a text, so it is left out", _file.string(),
                                         key);
            }
        }
        // Replaced only after the whole file was read, so a failed fetch keeps the previous
        // values. Without a file the empty map takes their place, and activating it leaves just
        // the defaults.
        _fetched = std::move(fetched);
        _info.lastFetchStatus = FetchStatus::Success;
        _info.failureReason = FetchFailureReason::None;
        Fetched(FetchOutcome::Completed);
    } catch (const std::exception& error) {
        Engine::Log::Warning("{} could not be read: {}", _file.string(), error.what());
        _info.lastFetchStatus = FetchStatus::Failure;
        _info.failureReason = FetchFailureReason::Error;
        Fetched(FetchOutcome::Failed);
    }
}

} // namespace Services
