#pragma once

#include "Scripts/OldMonet/AdsPosition.h"
#include "Scripts/SingletonBehaviour.h"
#include "Services/Ads/AdNetwork.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// The advertisement manager: starts the ad network once and drives its five formats, with the interval between
/// full-screen advertisements, the reload back-off, the app-open block and the banner and medium-rectangle rules.
/// Its waits run in real time, apart from the release of the app-open block.
class MediationAdsManager final : public SingletonBehaviour<MediationAdsManager> {
public:
    /// Where the rewarded advertisement stands. It only decides whether a request that finds none ready loads one.
    enum class RewardedAdsRequestState { None = 0, Requested = 1, Succeeded = 2, Failed = 3 };

    static constexpr const char* SdkTag = "Ads";           ///< Begins the log lines that speak of the network.
    static constexpr float AdsStartDelay = 10;             ///< Real seconds before the first interstitial may show.
    static constexpr float InterstitialFirstLoad = 1;      ///< Real seconds from ready to the first interstitial load.
    static constexpr float ViewCreateDelay = 0.5f;         ///< Real seconds from ready to the banner and the rectangle.
    static constexpr float RewardedSucceededDelay = 0.25f; ///< Real seconds from the reward to the caller's action.
    static constexpr auto AppOpenMaxAge = std::chrono::hours(2); ///< Loaded longer ago, an app-open ad never shows.

    static void Describe(Engine::Schema<MediationAdsManager>& schema);

    /// Seconds before the next try after `failures` failed loads in a row: 2 to that power, raised to `minimum` and
    /// then held down to `maximum`, in that order, so that a minimum above the maximum still gives an answer.
    static float ReloadDelay(int failures, float minimum, float maximum);

    /// Starts the network, once in a run.
    void Initialize();
    /// The network has said that it is ready.
    bool Initialized() const { return isInitialized; }
    /// What the manager talks to, for the screens that show its house advertisements.
    Services::AdNetwork& GetNetwork() { return *_network; }

    /// Shows an interstitial when the interval allows and one is ready; `ClosedEvent` runs at once otherwise, and
    /// when it closes or fails to display. The placements travel through `AdsPosition`; `position` is not used here.
    void ShowInterstitialAd(const std::string& position, std::function<void()> ClosedEvent);
    /// Shows a rewarded advertisement if one is ready, and keeps `succeededEvent` for its reward; otherwise it is
    /// dropped, and a load is asked for.
    void ShowRewardedAd(const std::string& position, std::function<void()> succeededEvent);
    /// The network has a rewarded advertisement ready.
    bool IsRewardedReady() const;

    /// Shows an app-open advertisement if one may and can be shown now. True when it was asked to show.
    bool ShowAppOpenAd();
    /// The tests of `ShowAppOpenAd`, without showing.
    bool IsAppOpenReady() const;
    /// The network has an app-open advertisement ready.
    bool IsAppOpenAdAvailable() const;
    /// Asks the network for an app-open advertisement now.
    void LoadAppOpenAd();
    /// Loads an app-open advertisement `delayTime` seconds of real time from now.
    void LoadAppOpenAdDelay(float delayTime);
    /// Keeps app-open advertisements back until a matching `UnlockAppOpenAds` has run its course.
    void BlockAppOpenAds() { ++blockAppOpenAd; }
    /// Lowers the block 5 s of game time from now.
    void UnlockAppOpenAds();
    /// An app-open advertisement is on screen.
    bool IsShowingAppOpenAds() const { return isShowingAppOpenAds; }

    /// Whether the game wants the banner; the banner rule then decides.
    void SetBannerAdVisibility(bool flag);
    /// Whether the game wants the medium rectangle; its rule then decides.
    void SetMRecAdVisibility(bool flag);
    /// The banner shows while the game wants it and no app-open advertisement is up.
    void UpdateBannerAdVisibility();
    /// The medium rectangle shows on the same terms as the banner.
    void UpdateMRecAdVisibility();
    /// The banner's height in pixels as last measured; `bannerSizeReady` tells whether it has been.
    float GetBannerHeightInPixels(bool& bannerSizeReady) const;

    /// The SDK key and the unit ids, from the program's settings when the network starts.
    static inline std::string mediationSdkKey;
    static inline std::string ad_id_interstitial;
    static inline std::string ad_id_rewarded;
    static inline std::string ad_id_banner;
    static inline std::string ad_id_appopen;
    static inline std::string ad_id_mrec;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    /// What content binds, where nobody reads the answer.
    void ShowAppOpenAdFromContent() { ShowAppOpenAd(); }

    void OnSdkInitialized();
    void OnNotice(const Services::AdNotice& notice);
    void ImpressionSuccessEvent(const std::optional<Services::AdInfo>& adInfo, const std::string& format,
                                const AdPlacement& position);

    void InitializeAppOpenAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void LoadInterstitialAd();
    void LoadRewardedAd();
    void ComputeBannerHeight();
    void CreateBannerAd();
    void CreateMRecAd();

    // The network's callbacks, a handler each.
    void OnInterstitialLoadedEvent(const Services::AdNotice& notice);
    void OnInterstitialLoadFailedEvent(const Services::AdNotice& notice);
    void OnInterstitialDisplayedEvent(const Services::AdNotice& notice);
    void OnInterstitialAdFailedToDisplayEvent(const Services::AdNotice& notice);
    void OnInterstitialHiddenEvent(const Services::AdNotice& notice);
    void OnInterstitialClickedEvent(const Services::AdNotice&) {}
    void OnInterstitialAdRevenuePaidEvent(const Services::AdNotice& notice);

    void OnRewardedAdLoadedEvent(const Services::AdNotice& notice);
    /// The rewarded advertisement failed to load.
    void OnRewardedAdFailedEvent(const Services::AdNotice& notice);
    void OnRewardedAdFailedToDisplayEvent(const Services::AdNotice& notice);
    void OnRewardedAdDisplayedEvent(const Services::AdNotice& notice);
    void OnRewardedAdClickedEvent(const Services::AdNotice&) {}
    /// The rewarded advertisement has closed, whether or not it rewarded.
    void OnRewardedAdDismissedEvent(const Services::AdNotice& notice);
    void OnRewardedAdReceivedRewardEvent(const Services::AdNotice& notice);
    void OnRewardedAdRevenuePaidEvent(const Services::AdNotice& notice);

    void OnAppOpenAdLoadedEvent(const Services::AdNotice& notice);
    void OnAppOpenAdLoadFailedEvent(const Services::AdNotice& notice);
    void OnAppOpenAdDisplayedEvent(const Services::AdNotice& notice);
    void OnAppOpenAdDisplayFailedEvent(const Services::AdNotice& notice);
    void OnAppOpenAdHiddenEvent(const Services::AdNotice& notice);
    void OnAppOpenAdRevenuePaidEvent(const Services::AdNotice& notice);

    void OnBannerAdLoadedEvent(const Services::AdNotice& notice);
    void OnBannerAdLoadFailedEvent(const Services::AdNotice& notice);
    void OnBannerAdRevenuePaidEvent(const Services::AdNotice& notice);

    void OnMRecAdLoadedEvent(const Services::AdNotice& notice);
    void OnMRecAdLoadFailedEvent(const Services::AdNotice& notice);
    void OnMRecAdClickedEvent(const Services::AdNotice&) {}
    void OnMRecAdExpandedEvent(const Services::AdNotice&) {}
    void OnMRecAdCollapsedEvent(const Services::AdNotice&) {}
    void OnMRecAdRevenuePaidEvent(const Services::AdNotice& notice);

    Engine::Routine WaitAdsInterval(float seconds);
    Engine::Routine LoadInterstitialAdDelay(float seconds);
    Engine::Routine LoadRewardedAdDelay(float seconds);
    Engine::Routine AppOpenAdDelay(float seconds);
    Engine::Routine InvokeRewardedAdsSucceeded_Delayed();
    Engine::Routine UnlockAppOpenAdsDelayed();
    Engine::Routine CreateBannerAdDelayed(float seconds);
    Engine::Routine CreateMRecAdDelay(float seconds);

    std::function<void()> InterstitialAd_CloseAction;
    std::function<void()> RewardedAd_SucceededAction;
    bool doneAdsInterval = false; ///< The gate: an interstitial may show.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    static inline bool mediationSdkStarted = false;
    bool isInitialized = false;
    bool isShowingBanner = true;
    float bannerHeight = 0; ///< Pixels.
    bool isShowingMrec = true;
    bool isShowingAppOpenAds = false;
    int blockAppOpenAd = 0; ///< App-open advertisements show only at exactly 0.
    std::chrono::system_clock::time_point appOpenAdLoadTime;
    int appOpenRetryAttemp = 0; ///< Never set back: the wait grows over the whole run.
    Engine::RoutineHandle loadRewardedAdsDelayHandle;
    RewardedAdsRequestState rewardedAdsRequestState = RewardedAdsRequestState::None;

    std::unique_ptr<Services::AdNetwork> _network;
    bool _startedNetwork = false;
};
