#include "Scripts/OldMonet/MediationAdsManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Scripts/Constants.h"
#include "Scripts/OldMonet/AdsEventManager.h"
#include "Scripts/OldMonet/AnalyticsController.h"
#include "Scripts/OldMonet/RemoteConfigController.h"
#include "Scripts/Utils/AdNotices.h"
#include "Services/Providers.h"

#include <climits>
#include <cmath>

using namespace Engine;
using Services::AdEvent;
using Services::AdFormat;
using Services::AdNotice;

namespace {

std::string DescriptionOf(const AdNotice& notice)
{
    return notice.info ? notice.info->description : std::string();
}

void CountFailure(int& count)
{
    if (count < INT_MAX)
        ++count;
}

float RealTimeSinceStartup()
{
    return float(Clock::Get().GetRealTime());
}

} // namespace

void MediationAdsManager::Describe(Schema<MediationAdsManager>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Operation("ShowAppOpenAd", &MediationAdsManager::ShowAppOpenAdFromContent);
}

float MediationAdsManager::ReloadDelay(int failures, float minimum, float maximum)
{
    // Past 2^1024 a double is infinite, which the maximum then holds down.
    const double power = std::ldexp(1.0, std::clamp(failures, 0, 1100));
    if (power < minimum)
        return minimum;
    if (power > maximum)
        return maximum;
    return float(power);
}

void MediationAdsManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    _network = Services::Providers::MakeAds();
    _network->Subscribe([this](const AdNotice& notice) { OnNotice(notice); }, [this] { OnSdkInitialized(); });
}

void MediationAdsManager::OnDestroy()
{
    // A later run in this process starts afresh, with none of this run's objects still subscribed.
    if (_startedNetwork) {
        mediationSdkStarted = false;
        AdsEventManager::Clear();
        AdsPosition::Clear();
    }
}

void MediationAdsManager::Initialize()
{
    if (mediationSdkStarted) {
        Log::Error("error_{}_sdk_already_started", [] {
            std::string tag = SdkTag;
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return tag;
        }());
        return;
    }
    Log::Info("{} SDK start: {}", SdkTag, RealTimeSinceStartup());

    const Services::AdSettings& settings = Services::Providers::GetAdSettings();
    mediationSdkKey = settings.sdkKey;
    ad_id_interstitial = settings.interstitial;
    ad_id_rewarded = settings.rewarded;
    ad_id_banner = settings.banner;
    ad_id_appopen = settings.appOpen;
    ad_id_mrec = settings.mrec;

    mediationSdkStarted = true;
    _startedNetwork = true;
    _network->SetSdkKey(mediationSdkKey);
    _network->Initialize();
    StartRoutine(WaitAdsInterval(AdsStartDelay));
}

void MediationAdsManager::OnSdkInitialized()
{
    Log::Info("{} SDK Initialized: {}", SdkTag, RealTimeSinceStartup());
    isInitialized = true;
    InitializeAppOpenAds();
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void MediationAdsManager::OnNotice(const AdNotice& notice)
{
    switch (notice.format) {
    case AdFormat::Interstitial: OnInterstitialNotice(notice); break;
    case AdFormat::Rewarded: OnRewardedNotice(notice); break;
    case AdFormat::AppOpen: OnAppOpenNotice(notice); break;
    case AdFormat::Banner: OnBannerNotice(notice); break;
    case AdFormat::MRec: OnMRecNotice(notice); break;
    }
}

void MediationAdsManager::ImpressionSuccessEvent(const std::optional<Services::AdInfo>& adInfo,
                                                 const std::string& format, const AdPlacement& position)
{
    if (adInfo) {
        AnalyticsController::Instance().LogEventAdsRevenue(position, adInfo->adUnitId, adInfo->networkName, format,
                                                           adInfo->revenue, "usd");
    }
}

// Interstitial

void MediationAdsManager::InitializeInterstitialAds()
{
    StartRoutine(LoadInterstitialAdDelay(InterstitialFirstLoad));
}

void MediationAdsManager::LoadInterstitialAd()
{
    _network->Load(AdFormat::Interstitial, ad_id_interstitial);
}

void MediationAdsManager::ShowInterstitialAd(const std::string& /*position*/, std::function<void()> ClosedEvent)
{
    if (!doneAdsInterval) {
        if (ClosedEvent)
            ClosedEvent();
        if (_network->IsReady(AdFormat::Interstitial, ad_id_interstitial))
            AnalyticsController::Instance().LogEvent("ad_failed_interval");
        return;
    }
    if (_network->IsReady(AdFormat::Interstitial, ad_id_interstitial)) {
        InterstitialAd_CloseAction = std::move(ClosedEvent);
        doneAdsInterval = false;
        _network->Show(AdFormat::Interstitial, ad_id_interstitial);
        return;
    }
    if (ClosedEvent)
        ClosedEvent();
}

void MediationAdsManager::OnInterstitialNotice(const AdNotice& notice)
{
    AnalyticsController& analytics = AnalyticsController::Instance();
    const std::string unit = Utils::GetNoticeUnit(notice);
    const AdPlacement& position = AdsPosition::positionInterstitial;
    switch (notice.event) {
    case AdEvent::Loaded:
        interstitialRetryAttempt = 0;
        Log::Warning("{} Interstitial Ads Loaded", SdkTag);
        analytics.LogLoadAdsSuccess("inter", unit, position);
        break;
    case AdEvent::LoadFailed:
        CountFailure(interstitialRetryAttempt);
        StartRoutine(LoadInterstitialAdDelay(ReloadDelay(interstitialRetryAttempt,
                                                         RemoteConfigController::interstitialAd_MinReloadFailedDelay,
                                                         RemoteConfigController::interstitialAd_MaxReloadFailedDelay)));
        Log::Warning("{} Interstitial Ads Load Failed", SdkTag);
        Log::Warning("{}", notice.error.description);
        analytics.LogLoadAdsFailed("inter", unit, position, notice.error.description);
        break;
    case AdEvent::Displayed:
        Log::Warning("{} Interstitial Ads Show", SdkTag);
        analytics.LogShowAdsSuccess("inter", unit, position);
        break;
    case AdEvent::DisplayFailed:
        // Taken before it runs, so that a continuation that asks again is not wiped out.
        if (auto action = std::exchange(InterstitialAd_CloseAction, nullptr))
            action();
        StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAd_Interval));
        LoadInterstitialAd();
        Log::Warning("{} Interstitial Ads Show Failed", SdkTag);
        analytics.LogShowAdsFailed("inter", unit, position, notice.error.description);
        break;
    case AdEvent::Hidden:
        if (auto action = std::exchange(InterstitialAd_CloseAction, nullptr))
            action();
        LoadInterstitialAd();
        StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAd_Interval));
        StartRoutine(UnlockAppOpenAdsDelayed());
        break;
    case AdEvent::RevenuePaid:
        ImpressionSuccessEvent(notice.info, "interstitial", position);
        ++blockAppOpenAd;
        AdsEventManager::NotifyEventInterstitialAdRecordImpression();
        break;
    default: break;
    }
}

// Rewarded

void MediationAdsManager::InitializeRewardedAds()
{
    LoadRewardedAd();
}

void MediationAdsManager::LoadRewardedAd()
{
    _network->Load(AdFormat::Rewarded, ad_id_rewarded);
    rewardedAdsRequestState = RewardedAdsRequestState::Requested;
}

bool MediationAdsManager::IsRewardedReady() const
{
    return _network->IsReady(AdFormat::Rewarded, ad_id_rewarded);
}

void MediationAdsManager::ShowRewardedAd(const std::string& /*position*/, std::function<void()> succeededEvent)
{
    if (IsRewardedReady()) {
        RewardedAd_SucceededAction = std::move(succeededEvent);
        _network->Show(AdFormat::Rewarded, ad_id_rewarded);
        AdsEventManager::NotifyEventRewardedAdStateChanged(false);
        return;
    }
    if (!_network->IsInternetReachable()) {
        AdsEventManager::NotifyEventRewardedAdsNotReadyCauseInternetNotReachable();
        return;
    }
    if (loadRewardedAdsDelayHandle.IsRunning()) {
        loadRewardedAdsDelayHandle.Stop();
        loadRewardedAdsDelayHandle = {};
    }
    if (rewardedAdsRequestState != RewardedAdsRequestState::Requested)
        LoadRewardedAd();
    AdsEventManager::NotifyEventRewardedAdsNotReadyCauseLoading();
}

void MediationAdsManager::OnRewardedNotice(const AdNotice& notice)
{
    AnalyticsController& analytics = AnalyticsController::Instance();
    const std::string unit = Utils::GetNoticeUnit(notice);
    const AdPlacement& position = AdsPosition::positionRewarded;
    switch (notice.event) {
    case AdEvent::Loaded:
        Log::Warning("{} Rewarded Ads Loaded", SdkTag);
        rewardedAdsRequestState = RewardedAdsRequestState::Succeeded;
        rewardedRetryAttempt = 0;
        AdsEventManager::NotifyEventRewardedAdStateChanged(true);
        analytics.LogLoadAdsSuccess("rewarded", unit, position);
        break;
    case AdEvent::LoadFailed:
        rewardedAdsRequestState = RewardedAdsRequestState::Failed;
        CountFailure(rewardedRetryAttempt);
        loadRewardedAdsDelayHandle = StartRoutine(LoadRewardedAdDelay(
            ReloadDelay(rewardedRetryAttempt, RemoteConfigController::rewardedAd_MinReloadFailedDelay,
                        RemoteConfigController::rewardedAd_MaxReloadFailedDelay)));
        analytics.LogLoadAdsFailed("rewarded", unit, position, notice.error.description);
        break;
    case AdEvent::DisplayFailed:
        rewardedAdsRequestState = RewardedAdsRequestState::None;
        LoadRewardedAd();
        Log::Warning("{} Rewarded Ads Show Failed", SdkTag);
        analytics.LogShowAdsFailed("rewarded", unit, position, notice.error.description);
        break;
    case AdEvent::Displayed:
        Log::Warning("{} Rewarded Ads Show", SdkTag);
        analytics.LogShowAdsSuccess("rewarded", unit, position);
        break;
    case AdEvent::Hidden:
        rewardedAdsRequestState = RewardedAdsRequestState::None;
        LoadRewardedAd();
        StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAdRewarded_Interval));
        StartRoutine(UnlockAppOpenAdsDelayed());
        break;
    case AdEvent::RewardReceived: StartRoutine(InvokeRewardedAdsSucceeded_Delayed()); break;
    case AdEvent::RevenuePaid:
        ImpressionSuccessEvent(notice.info, "rewarded", position);
        ++blockAppOpenAd;
        AdsEventManager::NotifyEventRewardedAdRecordImpression();
        break;
    default: break;
    }
}

// App-open

void MediationAdsManager::InitializeAppOpenAds()
{
    LoadAppOpenAd();
}

void MediationAdsManager::LoadAppOpenAd()
{
    _network->Load(AdFormat::AppOpen, ad_id_appopen);
}

void MediationAdsManager::LoadAppOpenAdDelay(float delayTime)
{
    StartRoutine(AppOpenAdDelay(delayTime));
}

bool MediationAdsManager::IsAppOpenAdAvailable() const
{
    return _network->IsReady(AdFormat::AppOpen, ad_id_appopen);
}

bool MediationAdsManager::IsAppOpenReady() const
{
    return blockAppOpenAd == 0 && !isShowingAppOpenAds && IsAppOpenAdAvailable() &&
           std::chrono::system_clock::now() - appOpenAdLoadTime < AppOpenMaxAge;
}

bool MediationAdsManager::ShowAppOpenAd()
{
    if (!IsAppOpenReady())
        return false;
    _network->Show(AdFormat::AppOpen, ad_id_appopen);
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    return true;
}

void MediationAdsManager::UnlockAppOpenAds()
{
    StartRoutine(UnlockAppOpenAdsDelayed());
}

void MediationAdsManager::OnApplicationPause(bool paused)
{
    if (paused)
        AdsPosition::positionAppOpen = "app_paused";
    else
        ShowAppOpenAd();
}

void MediationAdsManager::OnAppOpenNotice(const AdNotice& notice)
{
    AnalyticsController& analytics = AnalyticsController::Instance();
    const std::string unit = Utils::GetNoticeUnit(notice);
    switch (notice.event) {
    case AdEvent::Loaded:
        appOpenAdLoadTime = std::chrono::system_clock::now();
        Log::Warning("{} AppOpen Ads Loaded", SdkTag);
        analytics.LogLoadAdsSuccess("app_open", unit, "");
        break;
    case AdEvent::LoadFailed:
        CountFailure(appOpenRetryAttemp);
        LoadAppOpenAdDelay(ReloadDelay(appOpenRetryAttemp, RemoteConfigController::interstitialAd_MinReloadFailedDelay,
                                       RemoteConfigController::interstitialAd_MaxReloadFailedDelay));
        Log::Warning("{} AppOpen Ads Load Failed", SdkTag);
        Log::Warning("{}", notice.error.description);
        analytics.LogLoadAdsFailed("app_open", unit, "", notice.error.description);
        break;
    case AdEvent::Displayed:
        isShowingAppOpenAds = true;
        UpdateBannerAdVisibility();
        UpdateMRecAdVisibility();
        Log::Warning("{} AppOpen Ads Show", SdkTag);
        analytics.LogShowAdsSuccess("app_open", unit, "");
        break;
    case AdEvent::DisplayFailed:
        LoadAppOpenAd();
        AdsEventManager::NotifyEventAppOpenAdClosed();
        Log::Warning("{} AppOpen Ads Show Failed", SdkTag);
        analytics.LogShowAdsFailed("app_open", unit, "", notice.error.description);
        break;
    case AdEvent::Hidden:
        ++blockAppOpenAd;
        StartRoutine(UnlockAppOpenAdsDelayed());
        isShowingAppOpenAds = false;
        LoadAppOpenAd();
        UpdateBannerAdVisibility();
        UpdateMRecAdVisibility();
        AdsEventManager::NotifyEventAppOpenAdClosed();
        break;
    case AdEvent::RevenuePaid: ImpressionSuccessEvent(notice.info, "app_open", AdsPosition::positionAppOpen); break;
    default: break;
    }
}

// Banner

void MediationAdsManager::InitializeBannerAds()
{
    StartRoutine(CreateBannerAdDelayed(ViewCreateDelay));
    ComputeBannerHeight();
}

void MediationAdsManager::ComputeBannerHeight()
{
    bannerHeight = Utils::GetBannerHeightInPixels(*_network);
    AdsEventManager::NotifyEventBannerResized(bannerHeight);
}

void MediationAdsManager::CreateBannerAd()
{
    _network->CreateView(AdFormat::Banner, ad_id_banner, Services::AdViewPosition::BottomCenter);
    _network->SetViewParameter(ad_id_banner, "adaptive_banner", "true");
    _network->SetViewPosition(ad_id_banner, Services::AdViewPosition::BottomCenter);
    UpdateBannerAdVisibility();
    _network->SetViewBackground(ad_id_banner, Engine::Black);
    ComputeBannerHeight();
    Log::Info("banner height max: {}", bannerHeight);
}

void MediationAdsManager::SetBannerAdVisibility(bool flag)
{
    isShowingBanner = flag;
    UpdateBannerAdVisibility();
}

void MediationAdsManager::UpdateBannerAdVisibility()
{
    if (isShowingBanner && !isShowingAppOpenAds)
        _network->ShowView(AdFormat::Banner, ad_id_banner);
    else
        _network->HideView(AdFormat::Banner, ad_id_banner);
}

float MediationAdsManager::GetBannerHeightInPixels(bool& bannerSizeReady) const
{
    bannerSizeReady = bannerHeight > 0;
    return bannerHeight;
}

void MediationAdsManager::OnBannerNotice(const AdNotice& notice)
{
    AnalyticsController& analytics = AnalyticsController::Instance();
    switch (notice.event) {
    case AdEvent::Loaded:
        Log::Warning("Banner Ads Loaded");
        Log::Warning("{}", DescriptionOf(notice));
        analytics.LogLoadAdsSuccess("banner", Utils::GetNoticeUnit(notice), "");
        break;
    case AdEvent::LoadFailed:
        Log::Warning("{}", notice.error.description);
        analytics.LogLoadAdsFailed("banner", Utils::GetNoticeUnit(notice), "", notice.error.description);
        break;
    case AdEvent::RevenuePaid: ImpressionSuccessEvent(notice.info, "banner", AdsPosition::positionBanner); break;
    default: break;
    }
}

// Medium rectangle

void MediationAdsManager::InitializeMRecAds()
{
    StartRoutine(CreateMRecAdDelay(ViewCreateDelay));
}

void MediationAdsManager::CreateMRecAd()
{
    _network->CreateView(AdFormat::MRec, ad_id_mrec, Services::AdViewPosition::BottomCenter);
    UpdateMRecAdVisibility();
    Log::Info("CreateMRecAd");
}

void MediationAdsManager::SetMRecAdVisibility(bool flag)
{
    isShowingMrec = flag;
    UpdateMRecAdVisibility();
}

void MediationAdsManager::UpdateMRecAdVisibility()
{
    if (isShowingMrec && !isShowingAppOpenAds) {
        Log::Info("Show mrec");
        _network->ShowView(AdFormat::MRec, ad_id_mrec);
    } else {
        Log::Info("Hide mrec");
        _network->HideView(AdFormat::MRec, ad_id_mrec);
    }
}

void MediationAdsManager::OnMRecNotice(const AdNotice& notice)
{
    AnalyticsController& analytics = AnalyticsController::Instance();
    switch (notice.event) {
    case AdEvent::Loaded:
        Log::Warning("{} Mrec Ads Loaded", SdkTag);
        Log::Warning("{}", DescriptionOf(notice));
        analytics.LogLoadAdsSuccess("mrec", Utils::GetNoticeUnit(notice), "");
        break;
    case AdEvent::LoadFailed:
        Log::Warning("{} Mrec Ads Load Failed", SdkTag);
        Log::Warning("{}", notice.error.description);
        analytics.LogLoadAdsFailed("mrec", Utils::GetNoticeUnit(notice), "", notice.error.description);
        break;
    case AdEvent::RevenuePaid: ImpressionSuccessEvent(notice.info, "mrec", AdsPosition::positionMRec); break;
    default: break;
    }
}

// Waits

Routine MediationAdsManager::WaitAdsInterval(float seconds)
{
    doneAdsInterval = false;
    co_await RealSeconds(seconds);
    doneAdsInterval = true;
}

Routine MediationAdsManager::LoadInterstitialAdDelay(float seconds)
{
    co_await RealSeconds(seconds);
    LoadInterstitialAd();
}

Routine MediationAdsManager::LoadRewardedAdDelay(float seconds)
{
    co_await RealSeconds(seconds);
    LoadRewardedAd();
    loadRewardedAdsDelayHandle = {};
}

Routine MediationAdsManager::AppOpenAdDelay(float seconds)
{
    co_await RealSeconds(seconds);
    LoadAppOpenAd();
}

Routine MediationAdsManager::InvokeRewardedAdsSucceeded_Delayed()
{
    co_await RealSeconds(RewardedSucceededDelay);
    if (auto action = std::exchange(RewardedAd_SucceededAction, nullptr))
        action();
}

Routine MediationAdsManager::UnlockAppOpenAdsDelayed()
{
    co_await Seconds(Constants::AppOpenBlockTime);
    --blockAppOpenAd;
}

Routine MediationAdsManager::CreateBannerAdDelayed(float seconds)
{
    co_await RealSeconds(seconds);
    CreateBannerAd();
}

Routine MediationAdsManager::CreateMRecAdDelay(float seconds)
{
    co_await RealSeconds(seconds);
    CreateMRecAd();
}
