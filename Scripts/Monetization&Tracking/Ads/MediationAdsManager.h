#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Event.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEvent.h"
#include "Scripts/Monetization&Tracking/Ads/SOAdConfig.h"
#include "Scripts/SingletonBehaviour.h"
#include "Services/Ads/AdNetwork.h"

#include <memory>
#include <set>
#include <string>

namespace Kwelo::Ads {

/// The event-driven ad manager. Content calls its operations; it answers only by raising its events. It talks to the
/// same ad network as the game's own manager, so the two are never in one scene.
///
/// After every full-screen advertisement it shows the banner again and keeps app-open ads and interstitials back for
/// `SOAdConfig::intervalBetweenAds` seconds of game time. Failed full-screen loads are tried again after 2, 4, 8 ... 64
/// seconds of game time, up to `SOAdConfig::maxRetryCount` times in a row.
class MediationAdsManager final : public SingletonBehaviour<MediationAdsManager> {
public:
    static constexpr int MaxRetryExponent = 6; ///< The wait before a retry stops doubling at 2 to this power.

    static void Describe(Engine::Schema<MediationAdsManager>& schema);

    /// Shows an app-open ad, unless they are held back or none is ready: then `e_AppOpen_Unavailable` says so.
    void ShowAppOpen();
    /// Shows an interstitial, unless they are held back or none is ready: then `e_Interstitial_Unavailable` says so.
    void ShowInterstitial(const std::string& placement);
    /// Shows a rewarded ad if one is ready, else raises `e_RewardedAd_Unavailable`. Nothing holds it back.
    void ShowRewardedAd(const std::string& placement);
    /// The banner in place of the medium rectangle.
    void ShowBanner();
    /// Takes the banner away.
    void HideBanner();
    /// The medium rectangle in place of the banner.
    void ShowMrec();
    /// Takes the medium rectangle away.
    void HideMrec();
    /// Keeps app-open ads and interstitials back for `time` seconds of game time.
    void BlockAppOpenByTime(int time);

    /// What the manager talks to, for tests and tools.
    Services::AdNetwork& GetNetwork() { return *_network; }

private:
    void OnCreate() override;
    void OnStart() override;

    void Init();
    void InitComplete();
    void LoadAppOpen();
    void LoadBanner();
    void LoadInterstitial();
    void LoadMRecAd();
    void LoadRewardedAd();

    /// Counts the failure and schedules `load`, or gives false once `retries` has reached the cap.
    bool RetryLoad(int& retries, void (MediationAdsManager::*load)());
    Engine::Routine LoadLater(float seconds, void (MediationAdsManager::*load)());
    Engine::Routine BlockAdsByInterval();
    Engine::Routine BlockAdsByTime(float seconds);
    void Unblock();

    void OnNotice(const Services::AdNotice& notice);
    // The network's callbacks, a handler each.
    void OnAppOpenLoadedEvent(const Services::AdNotice& notice);
    void OnAppOpenLoadFailedEvent(const Services::AdNotice& notice);
    void OnAppOpenHiddenEvent(const Services::AdNotice& notice);
    void OnAppOpenAdFailedToDisplayEvent(const Services::AdNotice& notice);
    void OnBannerAdLoadedEvent(const Services::AdNotice& notice);
    void OnBannerAdLoadFailedEvent(const Services::AdNotice& notice);
    void OnInterstitialLoadedEvent(const Services::AdNotice& notice);
    void OnInterstitialLoadFailedEvent(const Services::AdNotice& notice);
    void OnInterstitialHiddenEvent(const Services::AdNotice& notice);
    void OnInterstitialAdFailedToDisplayEvent(const Services::AdNotice& notice);
    void OnRewardedAdLoadedEvent(const Services::AdNotice& notice);
    void OnRewardedAdLoadFailedEvent(const Services::AdNotice& notice);
    void OnRewardedAdHiddenEvent(const Services::AdNotice& notice);
    void OnRewardedAdFailedToDisplayEvent(const Services::AdNotice& notice);
    void OnRewardedAdReceivedRewardEvent(const Services::AdNotice& notice);
    void OnMRecAdLoadedEvent(const Services::AdNotice& notice);
    void OnMRecAdLoadFailedEvent(const Services::AdNotice& notice);
    /// Of any format.
    void OnAdRevenuePaidEvent(const Services::AdNotice& notice);

    SOAdConfig* config = nullptr;
    bool _initialized = false;

    int _currentRetryAppOpen = 0;
    int _blockAppOpenCount = 0; ///< Never below 0.
    Engine::GameEvent* e_AppOpen_Unavailable = nullptr;
    AdResultGameEvent* e_AppOpen_LoadSuccess = nullptr;
    AdResultGameEvent* e_AppOpen_LoadFailed = nullptr;
    Engine::GameEvent* e_AppOpen_ShowReady = nullptr;
    AdResultGameEvent* e_AppOpen_ShowSuccess = nullptr;
    AdResultGameEvent* e_AppOpen_ShowFailed = nullptr;

    AdResultGameEvent* e_Banner_LoadSuccess = nullptr;
    AdResultGameEvent* e_Banner_LoadFailed = nullptr;
    Engine::Event<Engine::Vec2>* e_BannerResize = nullptr; ///< x 0, y the banner's height in pixels.

    int _currentRetryInterstitial = 0;
    int _blockInterstitialCount = 0; ///< Never below 0.
    std::string _interstitialPlacement;
    Engine::StringGameEvent* e_Interstitial_Unavailable = nullptr;
    AdResultGameEvent* e_Interstitial_LoadSuccess = nullptr;
    AdResultGameEvent* e_Interstitial_LoadFailed = nullptr;
    AdResultGameEvent* e_Interstitial_ShowSuccess = nullptr;
    AdResultGameEvent* e_Interstitial_ShowFailed = nullptr;

    int _currentRetryRewardedAd = 0;
    std::string _rewardedAdPlacement;
    Engine::StringGameEvent* e_RewardedAd_Unavailable = nullptr;
    AdResultGameEvent* e_RewardedAd_LoadSuccess = nullptr;
    AdResultGameEvent* e_RewardedAd_LoadFailed = nullptr;
    AdResultGameEvent* e_RewardedAd_ShowSuccess = nullptr; ///< On every close, whether or not it rewarded.
    AdResultGameEvent* e_RewardedAd_ShowFailed = nullptr;
    AdResultGameEvent* e_RewardedAd_ReceivedReward = nullptr; ///< Carries no placement.

    AdResultGameEvent* e_Mrec_LoadSuccess = nullptr;
    AdResultGameEvent* e_Mrec_LoadFailed = nullptr;

    AdResultGameEvent* e_AdRevenuePaid = nullptr;

    std::unique_ptr<Services::AdNetwork> _network;
    std::set<Services::AdFormat> _heard; ///< The formats whose callbacks are handled.
};

} // namespace Kwelo::Ads
