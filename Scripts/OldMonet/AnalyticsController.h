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

    bool IsReady() const { return analyticsIsReady; }
    void SetUserId(const std::string& userId);

    /// True when the event was sent.
    bool LogEvent(const std::string& name);
    void LogEventError(const std::string& name, const std::string& message);
    void LogEventAdsRevenue(const AdPlacement& position, const std::string& ad_unit, const std::string& ad_network,
                            const std::string& ad_format, double revenue, const std::string& currency);
    void LogEventLevelStarted(int level);
    /// `duration` in seconds; the event carries its whole seconds.
    void LogEventLevelCompleted(int level, float duration, bool isWin);
    void LogEventLevelCompleted(int level, float duration, const std::string& result);
    /// Without this a quoted result would turn into a bool and be read as a win.
    void LogEventLevelCompleted(int level, float duration, const char* result)
    {
        LogEventLevelCompleted(level, duration, std::string(result));
    }
    /// `amount` is the signed change of the coins.
    void LogResource(int amount, const std::string& reason);
    void LogLoadAdsSuccess(const std::string& adType, const std::string& adUnitId, const AdPlacement& position);
    void LogLoadAdsFailed(const std::string& adType, const std::string& adUnitId, const AdPlacement& position,
                          const std::string& reason);
    void LogShowAdsSuccess(const std::string& adType, const std::string& adUnitId, const AdPlacement& position);
    void LogShowAdsFailed(const std::string& adType, const std::string& adUnitId, const AdPlacement& position,
                          const std::string& reason);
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
