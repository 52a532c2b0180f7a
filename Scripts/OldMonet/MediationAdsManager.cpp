/*
 * Runs the game's advertisements on top of one ad network object, which reports back through a
 * single notice callback and a ready callback. Initialize sends the key, the ready callback starts
 * a first load or a delayed view for the five formats, and from then on notices drive the rest: a
 * full-screen format loads its next ad when one closes or fails to show. Three pieces of shared
 * state decide what may appear: the interstitial gate doneAdsInterval, the counter blockAppOpenAd,
 * and the flag isShowingAppOpenAds, which also hides the banner and the rectangle. OnCreate must
 * come before anything that touches _network.
 */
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
using Services::AdFormat;
using Services::AdNotice;

namespace {

// A notice may come without ad details, so this gives an empty text then, and callers can log the
// result without a test of their own.
std::string DescriptionOf(const AdNotice& notice)
{
    return notice.info ? notice.info->description : std::string();
}

// Stops at INT_MAX, because one more step would overflow a signed int, which is undefined.
// ReloadDelay has long reached its maximum by then, so a stuck count changes no wait.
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
    // Content finds the operation by this text, so renaming it breaks what is bound to it. The
    // bound method is the wrapper that returns nothing, as ShowAppOpenAd itself returns a bool.
    schema.Operation("ShowAppOpenAd", &MediationAdsManager::ShowAppOpenAdFromContent);
}

// With a minimum of 5 and a maximum of 60, one failure gives 2, which becomes 5; three give 8,
// which stands; ten give 1024, which becomes 60. A negative count is taken as 0, so the power is
// never below 1.
float MediationAdsManager::ReloadDelay(int failures, float minimum, float maximum)
{
    // Past 2^1024 a double is infinite, which the maximum then holds down.
    const double power = std::ldexp(1.0, std::clamp(failures, 0, 1100));
    if (power < minimum)
        return minimum;
    if (power > maximum)
        return maximum;
    // The cast comes after both limits, so an infinite or huge power has already been replaced by
    // the maximum and does not reach the float.
    return float(power);
}

// The subscription is made here, ahead of Initialize, so that the ready callback already has a
// listener when the SDK starts. Both callbacks capture this, so the network must not call them
// once the manager is gone; the manager owns it through _network.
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
        // The flag is static and outlives the object, so without this reset Initialize would
        // refuse to start in the next run. _startedNetwork limits the clearing to the instance
        // that did the starting; another one being destroyed leaves the shared state alone.
        mediationSdkStarted = false;
        AdsEventManager::Clear();
        AdsPosition::Clear();
    }
}

void MediationAdsManager::Initialize()
{
    // The test is on a static flag, so it also holds across instances. A second call logs and
    // leaves the keys, the network and the running interval untouched.
    if (mediationSdkStarted) {
        Log::Error("error_{}_sdk_already_started", [] {
            std::string tag = SdkTag;
            // Lowercases the tag for the message, so "Ads" yields error_ads_sdk_already_started.
            // The parameter is an unsigned char because std::tolower is undefined for negative
            // values other than EOF.
            std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return tag;
        }());
        return;
    }
    Log::Info("{} SDK start: {}", SdkTag, RealTimeSinceStartup());

    // The ids are filled in before the network starts, because OnSdkInitialized and every later
    // load, show or view call pass them on. Filling them after Initialize could let the ready
    // callback ask for ads with empty ids.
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
    // The gate begins closed and this wait is what first opens it. It counts from the start call,
    // not from the ready callback, so a slow SDK start uses up part of the ten seconds.
    StartRoutine(WaitAdsInterval(AdsStartDelay));
}

// App-open and rewarded ads are requested at once, while the banner and rectangle views wait 0.5 s
// and the first interstitial load 1 s. That spreads the first requests instead of sending all five
// together.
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
    using enum AdFormat;
    using enum Services::AdEvent;
    // Each row ties one format and event to a handler, so a new handler does nothing until it has
    // a row here. Some rows, such as the clicks of interstitial and rewarded ads, lead to handlers
    // with empty bodies.
    static constexpr Utils::AdCallback<MediationAdsManager> Callbacks[] = {
        {Interstitial, Loaded, &MediationAdsManager::OnInterstitialLoadedEvent},
        {Interstitial, LoadFailed, &MediationAdsManager::OnInterstitialLoadFailedEvent},
        {Interstitial, Displayed, &MediationAdsManager::OnInterstitialDisplayedEvent},
        {Interstitial, DisplayFailed, &MediationAdsManager::OnInterstitialAdFailedToDisplayEvent},
        {Interstitial, Hidden, &MediationAdsManager::OnInterstitialHiddenEvent},
        {Interstitial, Clicked, &MediationAdsManager::OnInterstitialClickedEvent},
        {Interstitial, RevenuePaid, &MediationAdsManager::OnInterstitialAdRevenuePaidEvent},
        {Rewarded, Loaded, &MediationAdsManager::OnRewardedAdLoadedEvent},
        {Rewarded, LoadFailed, &MediationAdsManager::OnRewardedAdFailedEvent},
        {Rewarded, DisplayFailed, &MediationAdsManager::OnRewardedAdFailedToDisplayEvent},
        {Rewarded, Displayed, &MediationAdsManager::OnRewardedAdDisplayedEvent},
        {Rewarded, Clicked, &MediationAdsManager::OnRewardedAdClickedEvent},
        {Rewarded, Hidden, &MediationAdsManager::OnRewardedAdDismissedEvent},
        {Rewarded, RewardReceived, &MediationAdsManager::OnRewardedAdReceivedRewardEvent},
        {Rewarded, RevenuePaid, &MediationAdsManager::OnRewardedAdRevenuePaidEvent},
        {AppOpen, Loaded, &MediationAdsManager::OnAppOpenAdLoadedEvent},
        {AppOpen, LoadFailed, &MediationAdsManager::OnAppOpenAdLoadFailedEvent},
        {AppOpen, Displayed, &MediationAdsManager::OnAppOpenAdDisplayedEvent},
        {AppOpen, DisplayFailed, &MediationAdsManager::OnAppOpenAdDisplayFailedEvent},
        {AppOpen, Hidden, &MediationAdsManager::OnAppOpenAdHiddenEvent},
        {AppOpen, RevenuePaid, &MediationAdsManager::OnAppOpenAdRevenuePaidEvent},
        {Banner, Loaded, &MediationAdsManager::OnBannerAdLoadedEvent},
        {Banner, LoadFailed, &MediationAdsManager::OnBannerAdLoadFailedEvent},
        {Banner, RevenuePaid, &MediationAdsManager::OnBannerAdRevenuePaidEvent},
        {MRec, Loaded, &MediationAdsManager::OnMRecAdLoadedEvent},
        {MRec, LoadFailed, &MediationAdsManager::OnMRecAdLoadFailedEvent},
        {MRec, Clicked, &MediationAdsManager::OnMRecAdClickedEvent},
        {MRec, Expanded, &MediationAdsManager::OnMRecAdExpandedEvent},
        {MRec, Collapsed, &MediationAdsManager::OnMRecAdCollapsedEvent},
        {MRec, RevenuePaid, &MediationAdsManager::OnMRecAdRevenuePaidEvent},
    };
    // The rest, such as a banner's click, go unheard.
    Utils::HandNotice(*this, Callbacks, notice);
}

// Revenue is reported from the ad's details, so a notice without them logs nothing. The callers'
// own steps, such as raising the app-open block, still happen in that case.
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
    // While the gate is closed the caller goes on at once, as if the ad had been shown and closed.
    // The analytics event is sent only if an ad was ready, so it counts the showings that the
    // interval alone held back.
    if (!doneAdsInterval) {
        if (ClosedEvent)
            ClosedEvent();
        if (_network->IsReady(AdFormat::Interstitial, ad_id_interstitial))
            AnalyticsController::Instance().LogEvent("ad_failed_interval");
        return;
    }
    if (_network->IsReady(AdFormat::Interstitial, ad_id_interstitial)) {
        // The action is stored before Show, so a close or failure notice finds it even if it
        // arrives during that call. The gate closes here too, which turns away a second request
        // while this ad is up; the close and display-failure handlers start the wait that opens it
        // again.
        InterstitialAd_CloseAction = std::move(ClosedEvent);
        doneAdsInterval = false;
        _network->Show(AdFormat::Interstitial, ad_id_interstitial);
        return;
    }
    if (ClosedEvent)
        ClosedEvent();
}

void MediationAdsManager::OnInterstitialLoadedEvent(const AdNotice& notice)
{
    // A success ends the run of failures, so the next failure starts again from 2 to the power 1
    // and not from the last, longer wait.
    interstitialRetryAttempt = 0;
    Log::Warning("{} Interstitial Ads Loaded", SdkTag);
    AnalyticsController::Instance().LogLoadAdsSuccess("inter", Utils::GetNoticeUnit(notice),
                                                      AdsPosition::positionInterstitial);
}

void MediationAdsManager::OnInterstitialLoadFailedEvent(const AdNotice& notice)
{
    // Counted before the delay is computed, so the first failure gives 2 s, the second 4 s and the
    // third 8 s, within the remote limits.
    CountFailure(interstitialRetryAttempt);
    StartRoutine(LoadInterstitialAdDelay(ReloadDelay(interstitialRetryAttempt,
                                                     RemoteConfigController::interstitialAd_MinReloadFailedDelay,
                                                     RemoteConfigController::interstitialAd_MaxReloadFailedDelay)));
    Log::Warning("{} Interstitial Ads Load Failed", SdkTag);
    Log::Warning("{}", notice.error.description);
    AnalyticsController::Instance().LogLoadAdsFailed("inter", Utils::GetNoticeUnit(notice),
                                                     AdsPosition::positionInterstitial, notice.error.description);
}

void MediationAdsManager::OnInterstitialDisplayedEvent(const AdNotice& notice)
{
    Log::Warning("{} Interstitial Ads Show", SdkTag);
    AnalyticsController::Instance().LogShowAdsSuccess("inter", Utils::GetNoticeUnit(notice),
                                                      AdsPosition::positionInterstitial);
}

void MediationAdsManager::OnInterstitialAdFailedToDisplayEvent(const AdNotice& notice)
{
    // Taken before it runs, so that a continuation that asks again is not wiped out.
    if (auto action = std::exchange(InterstitialAd_CloseAction, nullptr))
        action();
    // A failed showing costs the same interval as a completed one. ShowInterstitialAd closed the
    // gate before the attempt, so without this wait no interstitial could show until some other
    // wait opened it.
    StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAd_Interval));
    LoadInterstitialAd();
    Log::Warning("{} Interstitial Ads Show Failed", SdkTag);
    AnalyticsController::Instance().LogShowAdsFailed("inter", Utils::GetNoticeUnit(notice),
                                                     AdsPosition::positionInterstitial, notice.error.description);
}

void MediationAdsManager::OnInterstitialHiddenEvent(const AdNotice& /*notice*/)
{
    // The caller's action runs first and is detached before the call, so it may ask for another
    // interstitial. The gate is still closed at that point unless another wait has opened it, in
    // which case a new action can be stored without being lost.
    if (auto action = std::exchange(InterstitialAd_CloseAction, nullptr))
        action();
    LoadInterstitialAd();
    StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAd_Interval));
    // Takes back one step of the app-open block after a delay. Traced with one revenue notice for
    // the ad: the count goes from 0 to 1 on that notice, then back to 0 when this wait ends, and
    // app-open ads stay away in between.
    StartRoutine(UnlockAppOpenAdsDelayed());
}

void MediationAdsManager::OnInterstitialAdRevenuePaidEvent(const AdNotice& notice)
{
    ImpressionSuccessEvent(notice.info, "interstitial", AdsPosition::positionInterstitial);
    // Raised so that returning to the game from this ad does not bring up an app-open ad straight
    // away. The count must return to exactly 0, so a new raise needs one matching lowering.
    ++blockAppOpenAd;
    AdsEventManager::NotifyEventInterstitialAdRecordImpression();
}

// Rewarded

void MediationAdsManager::InitializeRewardedAds()
{
    LoadRewardedAd();
}

void MediationAdsManager::LoadRewardedAd()
{
    _network->Load(AdFormat::Rewarded, ad_id_rewarded);
    // Marks a load as under way, which makes ShowRewardedAd hold back a second request until a
    // notice changes the state.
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
        // Tells listeners that the ready ad has been used up; OnRewardedAdLoadedEvent sends true
        // once the next one has arrived.
        AdsEventManager::NotifyEventRewardedAdStateChanged(false);
        return;
    }
    // Without a connection no load is tried and a pending retry keeps its time, so the player is
    // told about the network instead of being told to wait.
    if (!_network->IsInternetReachable()) {
        AdsEventManager::NotifyEventRewardedAdsNotReadyCauseInternetNotReachable();
        return;
    }
    // A player asking now should not sit out the back-off. If a load failed and its retry is 30 s
    // away, the state is Failed: the retry is stopped here and the load below goes out at once.
    // Stopping it also prevents a second load when the old wait would have ended.
    if (loadRewardedAdsDelayHandle.IsRunning()) {
        loadRewardedAdsDelayHandle.Stop();
        loadRewardedAdsDelayHandle = {};
    }
    if (rewardedAdsRequestState != RewardedAdsRequestState::Requested)
        LoadRewardedAd();
    AdsEventManager::NotifyEventRewardedAdsNotReadyCauseLoading();
}

void MediationAdsManager::OnRewardedAdLoadedEvent(const AdNotice& notice)
{
    Log::Warning("{} Rewarded Ads Loaded", SdkTag);
    rewardedAdsRequestState = RewardedAdsRequestState::Succeeded;
    rewardedRetryAttempt = 0;
    AdsEventManager::NotifyEventRewardedAdStateChanged(true);
    AnalyticsController::Instance().LogLoadAdsSuccess("rewarded", Utils::GetNoticeUnit(notice),
                                                      AdsPosition::positionRewarded);
}

void MediationAdsManager::OnRewardedAdFailedEvent(const AdNotice& notice)
{
    rewardedAdsRequestState = RewardedAdsRequestState::Failed;
    CountFailure(rewardedRetryAttempt);
    // The handle is kept, unlike those of the other reload waits, because ShowRewardedAd may cut
    // this one short.
    loadRewardedAdsDelayHandle = StartRoutine(
        LoadRewardedAdDelay(ReloadDelay(rewardedRetryAttempt, RemoteConfigController::rewardedAd_MinReloadFailedDelay,
                                        RemoteConfigController::rewardedAd_MaxReloadFailedDelay)));
    AnalyticsController::Instance().LogLoadAdsFailed("rewarded", Utils::GetNoticeUnit(notice),
                                                     AdsPosition::positionRewarded, notice.error.description);
}

void MediationAdsManager::OnRewardedAdFailedToDisplayEvent(const AdNotice& notice)
{
    // None lasts only until LoadRewardedAd sets Requested. The spent ad is thus no longer recorded
    // as Succeeded while its replacement is being asked for.
    rewardedAdsRequestState = RewardedAdsRequestState::None;
    LoadRewardedAd();
    Log::Warning("{} Rewarded Ads Show Failed", SdkTag);
    AnalyticsController::Instance().LogShowAdsFailed("rewarded", Utils::GetNoticeUnit(notice),
                                                     AdsPosition::positionRewarded, notice.error.description);
}

void MediationAdsManager::OnRewardedAdDisplayedEvent(const AdNotice& notice)
{
    Log::Warning("{} Rewarded Ads Show", SdkTag);
    AnalyticsController::Instance().LogShowAdsSuccess("rewarded", Utils::GetNoticeUnit(notice),
                                                      AdsPosition::positionRewarded);
}

// The success action is not touched here, because the reward arrives as a separate notice and its
// delayed call may still be pending when the ad closes.
void MediationAdsManager::OnRewardedAdDismissedEvent(const AdNotice& /*notice*/)
{
    rewardedAdsRequestState = RewardedAdsRequestState::None;
    LoadRewardedAd();
    // A rewarded ad also holds back interstitials, for an interval of its own, so that the player
    // does not meet one right after the other.
    StartRoutine(WaitAdsInterval(RemoteConfigController::interstitialAdRewarded_Interval));
    StartRoutine(UnlockAppOpenAdsDelayed());
}

void MediationAdsManager::OnRewardedAdReceivedRewardEvent(const AdNotice& /*notice*/)
{
    StartRoutine(InvokeRewardedAdsSucceeded_Delayed());
}

void MediationAdsManager::OnRewardedAdRevenuePaidEvent(const AdNotice& notice)
{
    ImpressionSuccessEvent(notice.info, "rewarded", AdsPosition::positionRewarded);
    ++blockAppOpenAd;
    AdsEventManager::NotifyEventRewardedAdRecordImpression();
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

// The age test is strict: an ad loaded at 10:00 may show at 11:59 but not at 12:00. The load time
// starts at the clock's epoch, so before the first load notice the age is far past the limit. It
// uses the wall clock, so changing the device's time shifts the age.
bool MediationAdsManager::IsAppOpenReady() const
{
    return blockAppOpenAd == 0 && !isShowingAppOpenAds && IsAppOpenAdAvailable() &&
           std::chrono::system_clock::now() - appOpenAdLoadTime < AppOpenMaxAge;
}

// isShowingAppOpenAds is not set here but when the network reports the ad as displayed, so true
// means that a showing was requested, not that the ad is on screen.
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

// The placement is set on the way out, so the ad tried on the way back reports its revenue under
// app_paused. Most of the conditions for showing, such as the block, are left to IsAppOpenReady.
void MediationAdsManager::OnApplicationPause(bool paused)
{
    if (paused)
        AdsPosition::positionAppOpen = "app_paused";
    else
        ShowAppOpenAd();
}

void MediationAdsManager::OnAppOpenAdLoadedEvent(const AdNotice& notice)
{
    appOpenAdLoadTime = std::chrono::system_clock::now();
    Log::Warning("{} AppOpen Ads Loaded", SdkTag);
    AnalyticsController::Instance().LogLoadAdsSuccess("app_open", Utils::GetNoticeUnit(notice), "");
}

void MediationAdsManager::OnAppOpenAdLoadFailedEvent(const AdNotice& notice)
{
    CountFailure(appOpenRetryAttemp);
    // App-open loads have no limits of their own and share the interstitial's, so changing those
    // remote values alters both formats.
    LoadAppOpenAdDelay(ReloadDelay(appOpenRetryAttemp, RemoteConfigController::interstitialAd_MinReloadFailedDelay,
                                   RemoteConfigController::interstitialAd_MaxReloadFailedDelay));
    Log::Warning("{} AppOpen Ads Load Failed", SdkTag);
    Log::Warning("{}", notice.error.description);
    AnalyticsController::Instance().LogLoadAdsFailed("app_open", Utils::GetNoticeUnit(notice), "",
                                                     notice.error.description);
}

void MediationAdsManager::OnAppOpenAdDisplayedEvent(const AdNotice& notice)
{
    // The flag must be set before the two updates, since they read it to decide that the banner
    // and the rectangle have to go.
    isShowingAppOpenAds = true;
    UpdateBannerAdVisibility();
    UpdateMRecAdVisibility();
    Log::Warning("{} AppOpen Ads Show", SdkTag);
    AnalyticsController::Instance().LogShowAdsSuccess("app_open", Utils::GetNoticeUnit(notice), "");
}

void MediationAdsManager::OnAppOpenAdDisplayFailedEvent(const AdNotice& notice)
{
    LoadAppOpenAd();
    AdsEventManager::NotifyEventAppOpenAdClosed();
    Log::Warning("{} AppOpen Ads Show Failed", SdkTag);
    AnalyticsController::Instance().LogShowAdsFailed("app_open", Utils::GetNoticeUnit(notice), "",
                                                     notice.error.description);
}

void MediationAdsManager::OnAppOpenAdHiddenEvent(const AdNotice& /*notice*/)
{
    // Raised first and lowered by the routine, so the count ends where it began. It blocks a new
    // app-open ad for a while after this one, for instance when the closing itself resumes the
    // game.
    ++blockAppOpenAd;
    StartRoutine(UnlockAppOpenAdsDelayed());
    // Cleared before the updates below, or they would hide the banner and the rectangle again.
    // Both return only if the game still wants them.
    isShowingAppOpenAds = false;
    LoadAppOpenAd();
    UpdateBannerAdVisibility();
    UpdateMRecAdVisibility();
    AdsEventManager::NotifyEventAppOpenAdClosed();
}

void MediationAdsManager::OnAppOpenAdRevenuePaidEvent(const AdNotice& notice)
{
    ImpressionSuccessEvent(notice.info, "app_open", AdsPosition::positionAppOpen);
}

// Banner

void MediationAdsManager::InitializeBannerAds()
{
    StartRoutine(CreateBannerAdDelayed(ViewCreateDelay));
    // Measured right away, before the view exists, so that layouts can reserve the space early.
    // CreateBannerAd measures again, and listeners are told both times.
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
    // Applies whatever was decided while the view was still waiting to be created: a
    // SetBannerAdVisibility(false) made in that half second is honoured here.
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

// The game's wish and the app-open state are kept apart, so an app-open ad hides the banner
// without forgetting the wish. With the wish true, it goes from shown to hidden and back to shown
// without a new call from the game.
void MediationAdsManager::UpdateBannerAdVisibility()
{
    if (isShowingBanner && !isShowingAppOpenAds)
        _network->ShowView(AdFormat::Banner, ad_id_banner);
    else
        _network->HideView(AdFormat::Banner, ad_id_banner);
}

float MediationAdsManager::GetBannerHeightInPixels(bool& bannerSizeReady) const
{
    // A height of 0 stands for not measured yet, so callers should check the flag before laying
    // anything out with the number.
    bannerSizeReady = bannerHeight > 0;
    return bannerHeight;
}

void MediationAdsManager::OnBannerAdLoadedEvent(const AdNotice& notice)
{
    Log::Warning("Banner Ads Loaded");
    Log::Warning("{}", DescriptionOf(notice));
    AnalyticsController::Instance().LogLoadAdsSuccess("banner", Utils::GetNoticeUnit(notice), "");
}

// Records the failure and nothing more: unlike the full-screen formats, the banner counts no
// retries and starts no reload here. The rectangle's handler works the same way.
void MediationAdsManager::OnBannerAdLoadFailedEvent(const AdNotice& notice)
{
    Log::Warning("{}", notice.error.description);
    AnalyticsController::Instance().LogLoadAdsFailed("banner", Utils::GetNoticeUnit(notice), "",
                                                     notice.error.description);
}

void MediationAdsManager::OnBannerAdRevenuePaidEvent(const AdNotice& notice)
{
    ImpressionSuccessEvent(notice.info, "banner", AdsPosition::positionBanner);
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

// Must run after a change to either isShowingMrec or isShowingAppOpenAds, since nothing watches
// those fields.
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

void MediationAdsManager::OnMRecAdLoadedEvent(const AdNotice& notice)
{
    Log::Warning("{} Mrec Ads Loaded", SdkTag);
    Log::Warning("{}", DescriptionOf(notice));
    AnalyticsController::Instance().LogLoadAdsSuccess("mrec", Utils::GetNoticeUnit(notice), "");
}

void MediationAdsManager::OnMRecAdLoadFailedEvent(const AdNotice& notice)
{
    Log::Warning("{} Mrec Ads Load Failed", SdkTag);
    Log::Warning("{}", notice.error.description);
    AnalyticsController::Instance().LogLoadAdsFailed("mrec", Utils::GetNoticeUnit(notice), "",
                                                     notice.error.description);
}

void MediationAdsManager::OnMRecAdRevenuePaidEvent(const AdNotice& notice)
{
    ImpressionSuccessEvent(notice.info, "mrec", AdsPosition::positionMRec);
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

// ShowRewardedAd may stop this routine during the wait; the load below then does not run and the
// caller makes its own. After a full wait the handle is emptied, as nothing is left to stop.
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

// The short wait puts the reward after the notice instead of inside the network's callback. The
// action is detached before it runs, so it pays out once, and a new rewarded request made from
// within it keeps its own action.
Routine MediationAdsManager::InvokeRewardedAdsSucceeded_Delayed()
{
    co_await RealSeconds(RewardedSucceededDelay);
    if (auto action = std::exchange(RewardedAd_SucceededAction, nullptr))
        action();
}

// Waits in game time, unlike the other routines here, so the block lasts longer if game time
// stands still. It takes off exactly one step, so with two blocks held, app-open ads stay back
// until both have been lowered.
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
