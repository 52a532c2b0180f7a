#pragma once

#include "Scripts/OldMonet/AdsEventManager.h"
#include "Scripts/OldMonet/AdsPosition.h"
#include "Scripts/SingletonBehaviour.h"
#include "Services/Analytics/AnalyticsService.h"

#include <memory>
#include <string>

/// The game's one way to its analytics. Until the service says that it has all it needs, every call is dropped.
class AnalyticsController final : public SingletonBehaviour<AnalyticsController> {
public:
    static void Describe(Engine::Schema<AnalyticsController>& schema);

    /// Once, when the service becomes ready. A subscriber that comes later is never called: test `IsReady` first.
    AdsNotice<> OnAnalyticsReady;

    /// The service has all it needs, and events are sent.
    bool IsReady() const { return analyticsIsReady; }
    /// Whom the events that follow are about.
    void SetUserId(const std::string& userId);

    /// An event without parameters. True when it was sent.
    bool LogEvent(const std::string& name);
    /// An event that carries a message.
    void LogEventError(const std::string& name, const std::string& message);
    /// "ad_paid": what an advertisement earned, in `currency`.
    void LogEventAdsRevenue(const AdPlacement& position, const std::string& ad_unit, const std::string& ad_network,
                            const std::string& ad_format, double revenue, const std::string& currency);
    /// "level_start".
    void LogEventLevelStarted(int level);
    /// "level_finish", won or lost. `duration` in seconds; the event carries its whole seconds.
    void LogEventLevelCompleted(int level, float duration, bool isWin);
    /// "level_finish" with `result` as it is given.
    void LogEventLevelCompleted(int level, float duration, const std::string& result);
    /// Without this a quoted result would turn into a bool and be read as a win.
    void LogEventLevelCompleted(int level, float duration, const char* result)
    {
        LogEventLevelCompleted(level, duration, std::string(result));
    }
    /// "currency_gain" or "currency_lose". `amount` is the signed change of the coins.
    void LogResource(int amount, const std::string& reason);
    /// "ad_load" that succeeded.
    void LogLoadAdsSuccess(const std::string& adType, const std::string& adUnitId, const AdPlacement& position);
    /// "ad_load" that failed; `reason` is the network's account of the error.
    void LogLoadAdsFailed(const std::string& adType, const std::string& adUnitId, const AdPlacement& position,
                          const std::string& reason);
    /// "ad_show" that succeeded.
    void LogShowAdsSuccess(const std::string& adType, const std::string& adUnitId, const AdPlacement& position);
    /// "ad_show" that failed; `reason` is the network's account of the error.
    void LogShowAdsFailed(const std::string& adType, const std::string& adUnitId, const AdPlacement& position,
                          const std::string& reason);
    /// "btn_click".
    void LogButtonClick(const std::string& buttonName, const std::string& screen, const std::string& source);

private:
    void OnCreate() override;
    void OnDependencies(Services::DependencyStatus status);
    void LogAdsResult(const std::string& event, const std::string& adType, const std::string& adUnitId,
                      const AdPlacement& position, bool succeeded, const std::string& reason);
    void Send(const std::string& name, const std::vector<Services::Parameter>& parameters);

    bool analyticsIsReady = false;
    std::unique_ptr<Services::AnalyticsService> _service;
};
