#pragma once

#include "Services/Ads/AdNetwork.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

#include <functional>
#include <memory>
#include <string>

namespace Services {

/// The publisher's key and one advertisement unit for each format. They are settings of the program, never
/// written into code, and the key is never written to the log.
struct AdSettings {
    std::string sdkKey;
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    std::string appOpen;
    std::string mrec;
};

/// Which services the game talks to. A program makes its choice before its game starts; each manager makes its
/// provider when it starts and keeps it for the run. What a program leaves alone is the local provider; for the ads,
/// one that never has an advertisement to show, so that a run that did not ask for them is never covered by one.
class Providers {
public:
    template <class Service>
    using Factory = std::function<std::unique_ptr<Service>()>;

    static void UseAds(Factory<AdNetwork> make) { Choice().ads = std::move(make); }
    static void UseAnalytics(Factory<AnalyticsService> make) { Choice().analytics = std::move(make); }
    /// The stream of the event-driven tracking, kept apart from the game's own so that nothing is counted twice.
    static void UseEventAnalytics(Factory<AnalyticsService> make) { Choice().eventAnalytics = std::move(make); }
    static void UseRemoteConfig(Factory<RemoteConfigService> make) { Choice().remoteConfig = std::move(make); }
    static void SetAdSettings(AdSettings settings) { Choice().adSettings = std::move(settings); }
    /// Back to the local providers and no settings.
    static void Reset() { Choice() = {}; }

    static std::unique_ptr<AdNetwork> MakeAds();
    /// The local ones keep their files in the player's data folder.
    static std::unique_ptr<AnalyticsService> MakeAnalytics();
    /// The local one writes `analytics-events.jsonl`.
    static std::unique_ptr<AnalyticsService> MakeEventAnalytics();
    static std::unique_ptr<RemoteConfigService> MakeRemoteConfig();
    static const AdSettings& GetAdSettings() { return Choice().adSettings; }

private:
    struct Chosen {
        Factory<AdNetwork> ads;
        Factory<AnalyticsService> analytics;
        Factory<AnalyticsService> eventAnalytics;
        Factory<RemoteConfigService> remoteConfig;
        AdSettings adSettings;
    };

    static Chosen& Choice();
};

/// The device's identifier for analytics: random, made on the first run of an installation and kept in the
/// preferences from then on.
std::string GetInstallationId();

} // namespace Services
