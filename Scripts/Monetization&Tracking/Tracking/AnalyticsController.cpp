/*
 * Turns level, coin, button and advertisement results into named analytics events, each with a log
 * line beside it. Start-up runs in a chain: the service is made, its dependencies are checked, and
 * an available status sets the ready flag, starts the remote values and then tells subscribers.
 * The event methods test that flag before they touch the service, which does not exist until
 * start. Load and show results of advertisements share one helper that builds their parameters;
 * the other events build their own.
 */
#include "Scripts/Monetization&Tracking/Tracking/AnalyticsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/Monetization&Tracking/Tracking/RemoteConfigController.h"
#include "Services/Providers.h"

#include <cstdlib>

using namespace Engine;
using Services::Parameter;
using Services::ParameterValue;

namespace Kwelo::Tracking {
namespace {

// A missing text becomes a default-constructed value instead of being dereferenced, so the
// parameter's key stays in the event even when an advertisement result lacks that field.
ParameterValue Text(const std::optional<std::string>& text)
{
    return text ? ParameterValue(*text) : ParameterValue();
}

// Joins code and message with one space: code "3" and message "No fill" give "3 No fill". Either
// may be missing without harm, and the space is added in any case.
std::string Reason(const Ads::AdResult& adResult)
{
    return adResult.errorCode.value_or("") + " " + adResult.errorMessage.value_or("");
}

} // namespace

// The strings are what content binds to, so they must stay as they are even if a method is
// renamed. Coin changes, button clicks and the user setters have no operation here and are reached
// from code.
void AnalyticsController::Describe(Schema<AnalyticsController>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Operation("LogEventLevelStarted", &AnalyticsController::LogEventLevelStarted);
    schema.Operation("LogEventLevelCompleted", &AnalyticsController::LogEventLevelCompleted);
    schema.Operation("LogAdRevenue", &AnalyticsController::LogAdRevenue);
    schema.Operation("LogLoadAdsSuccess", &AnalyticsController::LogLoadAdsSuccess);
    schema.Operation("LogLoadAdsFailed", &AnalyticsController::LogLoadAdsFailed);
    schema.Operation("LogShowAdsSuccess", &AnalyticsController::LogShowAdsSuccess);
    schema.Operation("LogShowAdsFailed", &AnalyticsController::LogShowAdsFailed);
}

void AnalyticsController::OnStart()
{
    // The service is stored before the check begins, because the callback leads to calls on it and
    // may arrive before the check returns.
    _service = Services::Providers::MakeEventAnalytics();
    _service->CheckDependencies([this](Services::DependencyStatus status) { OnDependencies(status); });
}

void AnalyticsController::OnDependencies(Services::DependencyStatus status)
{
    // A failed check leaves the flag down, so events go on being dropped. It does not close the
    // door: a later available status would still be accepted.
    if (status != Services::DependencyStatus::Available) {
        Log::Error("Could not resolve all analytics dependencies: {}", NameOf(status));
        return;
    }
    // The exchange sets the flag and gives its old value in one step. A second available status
    // therefore stops here, and neither the remote set-up nor the notice runs twice.
    if (std::exchange(_analyticsIsReady, true))
        return;
    // Comes before the notice, so subscribers run when the user id has already been handed to the
    // service.
    InitRemoteConfig();
    AnalyticsReady.Raise();
}

void AnalyticsController::InitRemoteConfig()
{
    RemoteConfigController& remote = RemoteConfigController::Instance();
    // Set before the fetch is started, so the outcome finds its receiver however soon it comes.
    // This assignment replaces any callback that was there.
    remote.FetchCompleted = [this](bool result) { OnRemoteConfigFetched(result); };
    remote.Initialize();
    // Takes effect only because the ready flag was raised before this method was called; with the
    // flag down the id would be dropped without a word.
    SetUserId(Services::GetInstallationId());
}

void AnalyticsController::OnRemoteConfigFetched(bool /*result*/) {}

void AnalyticsController::SetUserId(const std::string& userId)
{
    if (_analyticsIsReady)
        _service->SetUserId(userId);
}

void AnalyticsController::SetUserProperty(const std::string& key, const std::string& value)
{
    if (_analyticsIsReady)
        _service->SetUserProperty(key, value);
}

void AnalyticsController::LogEventLevelStarted(const StartLevel& startLevel)
{
    if (!_analyticsIsReady)
        return;
    // The level is widened to 64 bits so that the parameter holds an integer of a fixed width,
    // whatever type the level asset uses.
    _service->LogEvent("level_start", {{"level", std::int64_t(startLevel.levelId)}});
    Log::Warning("LogEventLevelStarted: level={}", startLevel.levelId);
}

void AnalyticsController::LogEventLevelCompleted(const FinishLevel& finishLevel)
{
    if (!_analyticsIsReady)
        return;
    // The flag becomes a word once, and the event and the log line share it: a lost level 7 is
    // sent as level 7 with the result "lose".
    const std::string result = finishLevel.isWin ? "win" : "lose";
    _service->LogEvent("level_finish", {{"level", std::int64_t(finishLevel.levelId)},
                                        {"duration", std::int64_t(finishLevel.timePlayed)},
                                        {"result", result}});
    Log::Warning("LogEventLevelCompleted: level={}, duration={}, result={}", finishLevel.levelId,
                 finishLevel.timePlayed, result);
}

void AnalyticsController::LogResource(int amount, const std::string& reason)
{
    if (!_analyticsIsReady)
        return;
    // The sign moves into the event's name and the amount is sent without it: -30 becomes
    // "currency_lose" with 30, and 0 counts as a gain of 0. Widening comes before the absolute
    // value because the lowest 32-bit integer has no positive counterpart in 32 bits; here it
    // gives 2147483648.
    _service->LogEvent(amount >= 0 ? "currency_gain" : "currency_lose",
                       {{"amount", std::abs(std::int64_t(amount))}, {"name", std::string("coin")}, {"reason", reason}});
    Log::Warning("LogResource: amount={}, reason={}", amount, reason);
}

void AnalyticsController::LogButtonClick(const std::string& buttonName, const std::string& screen,
                                         const std::string& source)
{
    if (!_analyticsIsReady)
        return;
    _service->LogEvent("btn_click", {{"name", buttonName}, {"screen", screen}, {"source", source}});
    Log::Warning("LogButtonClick: name={}, screen={}, source={}", buttonName, screen, source);
}

void AnalyticsController::LogAdRevenue(const Ads::AdResult& adResult)
{
    if (!_analyticsIsReady)
        return;
    // The unit's key is "ad_unit" here but "ad_unit_id" in the load and show events, so the two
    // can't be swapped without changing what is reported. The currency is a fixed label and the
    // revenue is passed on without conversion.
    _service->LogEvent("ad_paid", {{"position", Text(adResult.placement)},
                                   {"ad_unit", Text(adResult.adUnitId)},
                                   {"ad_format", Text(adResult.adFormat)},
                                   {"ad_network", Text(adResult.networkName)},
                                   {"currency", std::string("usd")},
                                   {"value", double(adResult.revenue)}});
    Log::Warning("LogEventAdsRevenue: position={}, ad_unit={}, ad_format={}, ad_network={}, value={}",
                 adResult.placement.value_or(""), adResult.adUnitId.value_or(""), adResult.adFormat.value_or(""),
                 adResult.networkName.value_or(""), adResult.revenue);
}

// Shared by the four load and show methods. It does not test the ready flag itself, so a caller
// must do that first. `event` is the name sent to the service, while `line` only opens the log
// text.
void AnalyticsController::LogAdsResult(const std::string& event, const std::string& line, const Ads::AdResult& adResult,
                                       bool succeeded)
{
    std::vector<Parameter> parameters{{"ad_type", Text(adResult.adFormat)},
                                      {"ad_unit_id", Text(adResult.adUnitId)},
                                      {"position", Text(adResult.placement)},
                                      {"result", std::string(succeeded ? "success" : "failed")}};
    std::string text = fmt::format("{}: adType={}, adUnitId={}, position={}", line, adResult.adFormat.value_or(""),
                                   adResult.adUnitId.value_or(""), adResult.placement.value_or(""));
    // Only a failure gets a fifth parameter. A success is sent with four and has no "reason" key
    // at all.
    if (!succeeded) {
        parameters.push_back({"reason", Reason(adResult)});
        text += ", reason=" + Reason(adResult);
    }
    _service->LogEvent(event, parameters);
    Log::Warning("{}", text);
}

void AnalyticsController::LogLoadAdsSuccess(const Ads::AdResult& adResult)
{
    if (_analyticsIsReady)
        LogAdsResult("ad_load", "LogLoadAdsSuccess", adResult, true);
}

void AnalyticsController::LogLoadAdsFailed(const Ads::AdResult& adResult)
{
    if (_analyticsIsReady)
        LogAdsResult("ad_load", "LogLoadAdsFailed", adResult, false);
}

void AnalyticsController::LogShowAdsSuccess(const Ads::AdResult& adResult)
{
    if (_analyticsIsReady)
        LogAdsResult("ad_show", "LogShowAdsSuccess", adResult, true);
}

void AnalyticsController::LogShowAdsFailed(const Ads::AdResult& adResult)
{
    if (_analyticsIsReady)
        LogAdsResult("ad_show", "LogShowAdsFailed", adResult, false);
}

} // namespace Kwelo::Tracking
