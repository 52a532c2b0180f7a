#pragma once

#include "Scripts/Monetization&Tracking/Ads/AdResult.h"
#include "Scripts/OldMonet/AdsEventManager.h"
#include "Scripts/SO/FinishLevel.h"
#include "Scripts/SO/StartLevel.h"
#include "Scripts/SingletonBehaviour.h"
#include "Services/Analytics/AnalyticsService.h"

#include <memory>
#include <string>
#include <vector>

namespace Kwelo::Tracking {

/// Analytics for scenes that wire events instead of calling code: content binds these operations to the level and
/// advertisement events. It writes to a stream of its own, apart from the game's, so nothing is counted twice.
/// Until the service says that it has all it needs, every call is dropped.
class AnalyticsController final : public SingletonBehaviour<AnalyticsController> {
public:
    static void Describe(Engine::Schema<AnalyticsController>& schema);

    /// Once, when the service becomes ready. A subscriber that comes later is never called.
    AdsNotice<> AnalyticsReady;

    bool IsReady() const { return _analyticsIsReady; }
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& key, const std::string& value);
    void OnRemoteConfigFetched(bool result);

    void LogEventLevelStarted(const StartLevel& startLevel);
    void LogEventLevelCompleted(const FinishLevel& finishLevel);
    /// `amount` is the signed change of the coins.
    void LogResource(int amount, const std::string& reason);
    void LogButtonClick(const std::string& buttonName, const std::string& screen, const std::string& source);

    void LogAdRevenue(const Ads::AdResult& adResult);
    void LogLoadAdsSuccess(const Ads::AdResult& adResult);
    void LogLoadAdsFailed(const Ads::AdResult& adResult);
    void LogShowAdsSuccess(const Ads::AdResult& adResult);
    void LogShowAdsFailed(const Ads::AdResult& adResult);

private:
    void OnStart() override;
    void OnDependencies(Services::DependencyStatus status);
    void InitRemoteConfig();
    void LogAdsResult(const std::string& event, const std::string& line, const Ads::AdResult& adResult, bool succeeded);

    bool _analyticsIsReady = false;
    std::unique_ptr<Services::AnalyticsService> _service;
};

} // namespace Kwelo::Tracking
