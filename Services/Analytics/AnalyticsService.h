#pragma once

#include "Services/Inbox.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Services {

/// What the analytics service found when it checked what it needs on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

/// A value that an event carries. An absent text is one that was never given.
using ParameterValue = std::variant<std::monostate, std::string, std::int64_t, double>;

struct Parameter {
    std::string name;
    ParameterValue value;
};

/// A service that receives the game's analytics events. A publisher's own derives from it; only the game's analytics
/// controller talks to it.
class AnalyticsService {
public:
    using Answer = std::function<void(DependencyStatus)>;
    virtual ~AnalyticsService() = default;

    /// Checks, and mends where it can, what the service needs. The answer reaches `answer` on the main thread.
    void CheckDependencies(Answer answer)
    {
        _answer = std::move(answer);
        StartCheck();
    }

    /// The parameters go in the order given.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// A service that keeps no properties of its users lets them go.
    virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}

protected:
    virtual void StartCheck() = 0;
    /// May be called from any thread.
    void Answered(DependencyStatus status)
    {
        _inbox.Post([this, status] {
            if (_answer)
                _answer(status);
        });
    }

private:
    Answer _answer;
    Inbox _inbox;
};

} // namespace Services
