#pragma once

#include "Services/Inbox.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Services {

/// A value as the remote configuration holds it. Each reader decides whether it is of the kind it needs.
using ConfigValue = std::variant<double, std::int64_t, std::string>;

struct ConfigEntry {
    std::string key;
    ConfigValue value;
};

/// How the last fetch went.
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
/// How the fetch request itself ended.
enum class FetchOutcome { Completed, Failed, Cancelled };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    std::chrono::system_clock::time_point fetchTime;
    std::chrono::system_clock::time_point throttledEndTime;
};

/// A remote configuration service. A publisher's own derives from it; only the game's remote-configuration
/// controller talks to it.
class RemoteConfigService {
public:
    using Done = std::function<void(FetchOutcome)>;
    virtual ~RemoteConfigService() = default;

    /// What `GetValue` gives for a key that nothing has been fetched for.
    virtual void SetDefaults(const std::vector<ConfigEntry>& defaults) = 0;

    /// Always from the source, never from a cache. `done` runs on the main thread.
    void Fetch(Done done)
    {
        _done = std::move(done);
        StartFetch();
    }
    /// Makes the last fetched values the active ones.
    virtual void Activate() = 0;
    /// The active value, else the default; none when the key is unknown.
    virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;
    virtual FetchInfo GetInfo() const = 0;

protected:
    virtual void StartFetch() = 0;
    /// May be called from any thread.
    void Fetched(FetchOutcome outcome)
    {
        _inbox.Post([this, outcome] {
            if (_done)
                _done(outcome);
        });
    }

private:
    Done _done;
    Inbox _inbox;
};

} // namespace Services
