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

    /// The service has all it needs, and events are sent.
    bool IsReady() const { return _analyticsIsReady; }
    /// Whom the events that follow are about.
    void SetUserId(const std::string& userId);
    /// A property of the player, kept by the service.
    void SetUserProperty(const std::string& key, const std::string& value);
    /// The remote values have been fetched, or not; nothing here depends on them.
    void OnRemoteConfigFetched(bool result);

    /// "level_start", from the level-start event.
    void LogEventLevelStarted(const StartLevel& startLevel);
    /// "level_finish", from the level-finish event.
    void LogEventLevelCompleted(const FinishLevel& finishLevel);
    /// "currency_gain" or "currency_lose". `amount` is the signed change of the coins.
    void LogResource(int amount, const std::string& reason);
    /// "btn_click".
    void LogButtonClick(const std::string& buttonName, const std::string& screen, const std::string& source);

    /// "ad_paid", in US dollars.
    void LogAdRevenue(const Ads::AdResult& adResult);
    /// "ad_load" that succeeded, with no reason.
    void LogLoadAdsSuccess(const Ads::AdResult& adResult);
    /// "ad_load" that failed, with the error's code and message as its reason.
    void LogLoadAdsFailed(const Ads::AdResult& adResult);
    /// "ad_show" that succeeded, with no reason.
    void LogShowAdsSuccess(const Ads::AdResult& adResult);
    /// "ad_show" that failed, with the error's code and message as its reason.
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
