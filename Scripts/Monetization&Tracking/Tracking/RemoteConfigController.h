#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/Monetization&Tracking/Ads/SOAdConfig.h"
#include "Scripts/SingletonBehaviour.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

#include <functional>
#include <memory>

namespace Kwelo::Tracking {

/// Fetches three remote values into the assets that hold them: the interval between full-screen ads into the ad
/// manager's settings, the first level with interstitials and the levels that ask for a rating into shared variables.
/// The assets' own values are the defaults, and nothing is kept for the next run.
class RemoteConfigController final : public SingletonBehaviour<RemoteConfigController> {
public:
    static void Describe(Engine::Schema<RemoteConfigController>& schema);

    /// With the outcome of the fetch: false when it failed or is still pending.
    std::function<void(bool)> FetchCompleted;

    /// Registers the assets' values as the defaults, and fetches. Once.
    void Initialize();

private:
    void FetchDataAsync();
    void FetchComplete(Services::FetchOutcome outcome);
    void ReflectProperties();

    Ads::SOAdConfig* soAdConfig = nullptr;
    Engine::IntReference remoteConfig_MinLevelShowAds;
    Engine::IntCollection* remoteConfig_ShowRateLevels = nullptr;

    std::unique_ptr<Services::RemoteConfigService> _service;
    bool _initialized = false;
};

} // namespace Kwelo::Tracking
