/*
 * Sends the game's events to an analytics service made when the object is created. An available
 * dependency status raises the ready flag and notifies subscribers once; until then the public
 * methods return without touching the service. Past that test, events go through one private
 * sender, and the load and show results of advertisements first pass through a shared builder.
 */
#include "Scripts/OldMonet/AnalyticsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Services/Providers.h"

#include <cmath>
#include <cstdlib>

using namespace Engine;
using Services::Parameter;

namespace {

// A label that was never written becomes a default-constructed value, so the "position" key is
// still sent and the missing label is not dereferenced.
Services::ParameterValue Text(const AdPlacement& text)
{
    return text ? Services::ParameterValue(*text) : Services::ParameterValue();
}

} // namespace

// Declares the base and nothing more: this class is used through code and offers content no
// operations or fields.
void AnalyticsController::Describe(Schema<AnalyticsController>& schema)
{
    schema.Extends<SingletonBehaviour>();
}

void AnalyticsController::OnCreate()
{
    // The override hides the base's version, so the base must be called by hand for its own
    // creation work to happen.
    SingletonBehaviour::OnCreate();
    // Stored before the check starts, since a ready notice may come at once and its subscribers
    // may send events straight away.
    _service = Services::Providers::MakeAnalytics();
    _service->CheckDependencies([this](Services::DependencyStatus status) { OnDependencies(status); });
}

void AnalyticsController::OnDependencies(Services::DependencyStatus status)
{
    if (status != Services::DependencyStatus::Available) {
        Log::Error("Could not resolve all analytics dependencies: {}", NameOf(status));
        return;
    }
    // The flag is already up when the notice is raised, so a subscriber can send events from
    // inside its callback. A repeated available status ends here and raises nothing.
    if (std::exchange(analyticsIsReady, true))
        return;
    OnAnalyticsReady.Raise();
}

// Has no test of its own: the callers must have seen the ready flag, which also guarantees that
// the service exists.
void AnalyticsController::Send(const std::string& name, const std::vector<Parameter>& parameters)
{
    _service->LogEvent(name, parameters);
}

void AnalyticsController::SetUserId(const std::string& userId)
{
    if (analyticsIsReady)
        _service->SetUserId(userId);
}

// The result tells only that the event was handed to the service. A caller that gets false may try
// again later, as nothing is queued here.
bool AnalyticsController::LogEvent(const std::string& name)
{
    if (!analyticsIsReady)
        return false;
    Send(name, {});
    return true;
}

void AnalyticsController::LogEventError(const std::string& name, const std::string& message)
{
    if (analyticsIsReady)
        Send(name, {{"message", message}});
}

void AnalyticsController::LogEventAdsRevenue(const AdPlacement& position, const std::string& ad_unit,
                                             const std::string& ad_network, const std::string& ad_format,
                                             double revenue, const std::string& currency)
{
    if (!analyticsIsReady)
        return;
    // Only the placement can be missing; the other texts are plain strings. Revenue and currency
    // go out as given, so the caller must pass a matching pair.
    Send("ad_paid", {{"position", Text(position)},
                     {"ad_unit", ad_unit},
                     {"ad_format", ad_format},
                     {"ad_network", ad_network},
                     {"currency", currency},
                     {"value", revenue}});
}

void AnalyticsController::LogEventLevelStarted(int level)
{
    if (!analyticsIsReady)
        return;
    Send("level_start", {{"level", std::int64_t(level)}});
    Log::Warning("LogEventLevelStarted: level={}", level);
}

void AnalyticsController::LogEventLevelCompleted(int level, float duration, bool isWin)
{
    // The explicit string picks the overload that does the sending, where the ready flag is
    // tested.
    LogEventLevelCompleted(level, duration, std::string(isWin ? "win" : "lose"));
}

void AnalyticsController::LogEventLevelCompleted(int level, float duration, const std::string& result)
{
    if (!analyticsIsReady)
        return;
    // Whole seconds, toward zero; a duration too large for the event is held at its limit.
    const double seconds = std::trunc(double(duration));
    // A duration of 93.7 is sent as 93, and an infinite or NaN one as 0. The finite test has to
    // come first, because clamping does not remove a NaN and converting one to an integer is
    // undefined. The limit of 9.2e18 lies just below the largest 64-bit integer, about 9.22e18, so
    // the conversion always fits.
    const auto whole = std::isfinite(seconds) ? std::int64_t(std::clamp(seconds, -9.2e18, 9.2e18)) : std::int64_t(0);
    Send("level_finish", {{"level", std::int64_t(level)}, {"duration", whole}, {"result", result}});
    // Logs the duration as it came in, so this line can show 93.7 where the event carries 93.
    Log::Warning("LogEventLevelCompleted: level={}, duration={}, result={}", level, duration, result);
}

void AnalyticsController::LogResource(int amount, const std::string& reason)
{
    if (!analyticsIsReady)
        return;
    // The name carries the direction and the amount its size: -50 is sent as "currency_lose" with
    // 50, and 0 as "currency_gain". The value is widened before its sign is removed, because the
    // lowest 32-bit integer can't be negated in 32 bits.
    Send(amount >= 0 ? "currency_gain" : "currency_lose",
         {{"amount", std::abs(std::int64_t(amount))}, {"name", std::string("coin")}, {"reason", reason}});
    Log::Warning("LogResource: amount={}, reason={}", amount, reason);
}

// Builds the same five keys for success and failure, so "reason" is present in both. The ready
// flag is tested by the four callers, not here.
void AnalyticsController::LogAdsResult(const std::string& event, const std::string& adType, const std::string& adUnitId,
                                       const AdPlacement& position, bool succeeded, const std::string& reason)
{
    Send(event, {{"ad_type", adType},
                 {"ad_unit_id", adUnitId},
                 {"position", Text(position)},
                 {"result", std::string(succeeded ? "success" : "failed")},
                 {"reason", reason}});
}

void AnalyticsController::LogLoadAdsSuccess(const std::string& adType, const std::string& adUnitId,
                                            const AdPlacement& position)
{
    if (!analyticsIsReady)
        return;
    // The event name and the success flag are all that tell the four load and show methods apart
    // in what is sent; a load and a show of the same unit share every other key.
    LogAdsResult("ad_load", adType, adUnitId, position, true, "");
    Log::Warning("LogLoadAdsSuccess: adType={}, adUnitId={}, position={}", adType, adUnitId, position.value_or(""));
}

void AnalyticsController::LogLoadAdsFailed(const std::string& adType, const std::string& adUnitId,
                                           const AdPlacement& position, const std::string& reason)
{
    if (!analyticsIsReady)
        return;
    LogAdsResult("ad_load", adType, adUnitId, position, false, reason);
    Log::Warning("LogLoadAdsFailed: adType={}, adUnitId={}, position={}, reason={}", adType, adUnitId,
                 position.value_or(""), reason);
}

void AnalyticsController::LogShowAdsSuccess(const std::string& adType, const std::string& adUnitId,
                                            const AdPlacement& position)
{
    if (!analyticsIsReady)
        return;
    LogAdsResult("ad_show", adType, adUnitId, position, true, "");
    Log::Warning("LogShowAdsSuccess: adType={}, adUnitId={}, position={}", adType, adUnitId, position.value_or(""));
}

void AnalyticsController::LogShowAdsFailed(const std::string& adType, const std::string& adUnitId,
                                           const AdPlacement& position, const std::string& reason)
{
    if (!analyticsIsReady)
        return;
    // The event carries the placement as a possibly missing value, whereas the log line below
    // needs a text and so uses a fallback.
    LogAdsResult("ad_show", adType, adUnitId, position, false, reason);
    Log::Warning("LogShowAdsFailed: adType={}, adUnitId={}, position={}, reason={}", adType, adUnitId,
                 position.value_or(""), reason);
}

void AnalyticsController::LogButtonClick(const std::string& buttonName, const std::string& screen,
                                         const std::string& source)
{
    if (!analyticsIsReady)
        return;
    Send("btn_click", {{"name", buttonName}, {"screen", screen}, {"source", source}});
    Log::Warning("LogButtonClick: name={}, screen={}, source={}", buttonName, screen, source);
}
