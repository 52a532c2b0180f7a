/*
 * Runs the advertisements of five formats over one ad network and turns the network's notices into
 * game events. Creation makes and subscribes to the network, start initializes it, and its
 * completion callback requests the first loads. After that, show requests either reach the network
 * or raise an unavailable event, while notices pass through `OnNotice` to one handler each. The
 * handlers keep the cycle going: a closed or failed full-screen ad loads its successor and brings
 * the banner back, and a failed full-screen load is retried with growing waits. Two shared
 * counters hold back app-open ads and interstitials while any block is running.
 */
#include "Scripts/Monetization&Tracking/Ads/MediationAdsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Scripts/Utils/AdNotices.h"
#include "Services/Providers.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Services::AdEvent;
using Services::AdFormat;
using Services::AdNotice;

namespace Kwelo::Ads {
namespace {

/// What every result of a format carries as its `adFormat`.
constexpr const char* AppOpenFormat = "app_open";
constexpr const char* BannerFormat = "banner";
constexpr const char* InterstitialFormat = "inter";
constexpr const char* RewardedFormat = "rewarded";
constexpr const char* MRecFormat = "mrec";

// Gives an absent name, not an empty one, when the notice brings no `info`, so a listener can tell
// that nothing was reported.
std::optional<std::string> NetworkOf(const AdNotice& notice)
{
    return notice.info ? std::optional(notice.info->networkName) : std::nullopt;
}

/// The format and the unit, which every result carries.
AdResult Basic(const char* format, const AdNotice& notice)
{
    AdResult result;
    result.adFormat = format;
    result.adUnitId = Utils::GetNoticeUnit(notice);
    return result;
}

// Adds the network to the basic fields. It also serves the reward event, which therefore has a
// network but no placement.
AdResult Loaded(const char* format, const AdNotice& notice)
{
    AdResult result = Basic(format, notice);
    result.networkName = NetworkOf(notice);
    return result;
}

// Leaves `networkName` absent and fills both error fields from the notice.
AdResult Failed(const char* format, const AdNotice& notice)
{
    AdResult result = Basic(format, notice);
    result.errorCode = NameOf(notice.error.code);
    result.errorMessage = notice.error.message;
    return result;
}

// The placement comes from the caller, which remembered it when the ad was requested.
AdResult Shown(const char* format, const AdNotice& notice, const std::string& placement)
{
    AdResult result = Loaded(format, notice);
    result.placement = placement;
    return result;
}

// Built on `Failed`, so it carries the error and the placement but no network name.
AdResult FailedToShow(const char* format, const AdNotice& notice, const std::string& placement)
{
    AdResult result = Failed(format, notice);
    result.placement = placement;
    return result;
}

} // namespace

void MediationAdsManager::Describe(Schema<MediationAdsManager>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Field("config", &MediationAdsManager::config).Required();
    // Every event is required: a result that nobody could hear would be lost without a word.
    schema.Field("e_AppOpen_Unavailable", &MediationAdsManager::e_AppOpen_Unavailable).Required();
    schema.Field("e_AppOpen_LoadSuccess", &MediationAdsManager::e_AppOpen_LoadSuccess).Required();
    schema.Field("e_AppOpen_LoadFailed", &MediationAdsManager::e_AppOpen_LoadFailed).Required();
    schema.Field("e_AppOpen_ShowReady", &MediationAdsManager::e_AppOpen_ShowReady).Required();
    schema.Field("e_AppOpen_ShowSuccess", &MediationAdsManager::e_AppOpen_ShowSuccess).Required();
    schema.Field("e_AppOpen_ShowFailed", &MediationAdsManager::e_AppOpen_ShowFailed).Required();
    schema.Field("e_Banner_LoadSuccess", &MediationAdsManager::e_Banner_LoadSuccess).Required();
    schema.Field("e_Banner_LoadFailed", &MediationAdsManager::e_Banner_LoadFailed).Required();
    schema.Field("e_BannerResize", &MediationAdsManager::e_BannerResize).Required();
    schema.Field("e_Interstitial_Unavailable", &MediationAdsManager::e_Interstitial_Unavailable).Required();
    schema.Field("e_Interstitial_LoadSuccess", &MediationAdsManager::e_Interstitial_LoadSuccess).Required();
    schema.Field("e_Interstitial_LoadFailed", &MediationAdsManager::e_Interstitial_LoadFailed).Required();
    schema.Field("e_Interstitial_ShowSuccess", &MediationAdsManager::e_Interstitial_ShowSuccess).Required();
    schema.Field("e_Interstitial_ShowFailed", &MediationAdsManager::e_Interstitial_ShowFailed).Required();
    schema.Field("e_RewardedAd_Unavailable", &MediationAdsManager::e_RewardedAd_Unavailable).Required();
    schema.Field("e_RewardedAd_LoadSuccess", &MediationAdsManager::e_RewardedAd_LoadSuccess).Required();
    schema.Field("e_RewardedAd_LoadFailed", &MediationAdsManager::e_RewardedAd_LoadFailed).Required();
    schema.Field("e_RewardedAd_ShowSuccess", &MediationAdsManager::e_RewardedAd_ShowSuccess).Required();
    schema.Field("e_RewardedAd_ShowFailed", &MediationAdsManager::e_RewardedAd_ShowFailed).Required();
    schema.Field("e_RewardedAd_ReceivedReward", &MediationAdsManager::e_RewardedAd_ReceivedReward).Required();
    schema.Field("e_Mrec_LoadSuccess", &MediationAdsManager::e_Mrec_LoadSuccess).Required();
    schema.Field("e_Mrec_LoadFailed", &MediationAdsManager::e_Mrec_LoadFailed).Required();
    schema.Field("e_AdRevenuePaid", &MediationAdsManager::e_AdRevenuePaid).Required();
    // Content calls the operations by these strings, so a renamed method should keep its string.
    schema.Operation("ShowAppOpen", &MediationAdsManager::ShowAppOpen);
    schema.Operation("ShowInterstitial", &MediationAdsManager::ShowInterstitial);
    schema.Operation("ShowRewardedAd", &MediationAdsManager::ShowRewardedAd);
    schema.Operation("ShowBanner", &MediationAdsManager::ShowBanner);
    schema.Operation("HideBanner", &MediationAdsManager::HideBanner);
    schema.Operation("ShowMrec", &MediationAdsManager::ShowMrec);
    schema.Operation("HideMrec", &MediationAdsManager::HideMrec);
    schema.Operation("BlockAppOpenByTime", &MediationAdsManager::BlockAppOpenByTime);
}

void MediationAdsManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    _network = Services::Providers::MakeAds();
    // The callbacks hold a bare `this`, which works because this object owns the network that
    // keeps them. Subscribing here, ahead of `Initialize`, means that the completion callback has
    // a receiver by the time it can come.
    _network->Subscribe([this](const AdNotice& notice) { OnNotice(notice); }, [this] { InitComplete(); });
}

void MediationAdsManager::OnStart()
{
    Init();
}

void MediationAdsManager::Init()
{
    // Sets the flag and tests its former value in one step, so a second call does nothing.
    if (std::exchange(_initialized, true))
        return;
    // The key is handed over before `Initialize`, which takes no key of its own.
    _network->SetSdkKey(config->sdkKey);
    _network->Initialize();
}

void MediationAdsManager::InitComplete()
{
    // The set is filled before the first load is asked for, because `OnNotice` drops the notices
    // of a format that is not in it.
    for (const auto& [format, unit] :
         {std::pair{AdFormat::AppOpen, &config->appOpenId}, std::pair{AdFormat::Banner, &config->bannerId},
          std::pair{AdFormat::Interstitial, &config->interstitialId},
          std::pair{AdFormat::Rewarded, &config->rewardedAdId}, std::pair{AdFormat::MRec, &config->mrecAdId}}) {
        if (!unit->empty())
            _heard.insert(format);
    }
    // Every format is asked for, heard or not.
    LoadAppOpen();
    LoadBanner();
    LoadInterstitial();
    LoadMRecAd();
    LoadRewardedAd();
}

// Requests

void MediationAdsManager::ShowAppOpen()
{
    Log::Warning("ShowAppOpen");
    // The counter is positive while at least one block is running. A refused request raises the
    // unavailable event and asks for no load, so the next ad comes from the loads that the
    // handlers start.
    if (_blockAppOpenCount <= 0 && _network->IsReady(AdFormat::AppOpen, config->appOpenId)) {
        // Both views go before the ad is shown. The handlers for closing and for a failed display
        // bring back the banner, even if the medium rectangle was the one on screen.
        HideBanner();
        HideMrec();
        Log::Warning("ShowAppOpen Ready");
        e_AppOpen_ShowReady->Raise();
        _network->Show(AdFormat::AppOpen, config->appOpenId);
        return;
    }
    Log::Warning("ShowAppOpen Unavailable");
    e_AppOpen_Unavailable->Raise();
}

void MediationAdsManager::ShowInterstitial(const std::string& placement)
{
    Log::Warning("ShowInterstitial: {}", placement);
    if (_blockInterstitialCount <= 0 && _network->IsReady(AdFormat::Interstitial, config->interstitialId)) {
        HideBanner();
        HideMrec();
        // Stored before `Show`, since the handlers for closing and for a failed display read it;
        // set afterwards, a notice raised during `Show` would carry the previous placement. A
        // refused request leaves it as it was.
        _interstitialPlacement = placement;
        _network->Show(AdFormat::Interstitial, config->interstitialId);
        return;
    }
    Log::Warning("ShowInterstitial: {} Unavailable", placement);
    e_Interstitial_Unavailable->Raise(placement);
}

void MediationAdsManager::ShowRewardedAd(const std::string& placement)
{
    Log::Warning("ShowRewardedAd: {}", placement);
    // The player asked for this one, so the interval does not hold it back.
    if (_network->IsReady(AdFormat::Rewarded, config->rewardedAdId)) {
        HideBanner();
        HideMrec();
        // Kept apart from the interstitial's placement, so that a request for one format cannot
        // relabel the other's result.
        _rewardedAdPlacement = placement;
        _network->Show(AdFormat::Rewarded, config->rewardedAdId);
        return;
    }
    Log::Warning("ShowRewardedAd: {} Unavailable", placement);
    e_RewardedAd_Unavailable->Raise(placement);
}

// Also called by each handler that ends a full-screen ad. `HideMrec` only hides its view, so the
// two show methods do not call each other in a circle.
void MediationAdsManager::ShowBanner()
{
    Log::Warning("ShowBanner");
    _network->ShowView(AdFormat::Banner, config->bannerId);
    HideMrec();
}

void MediationAdsManager::HideBanner()
{
    Log::Warning("HideBanner");
    _network->HideView(AdFormat::Banner, config->bannerId);
}

void MediationAdsManager::ShowMrec()
{
    Log::Warning("ShowMrec");
    _network->ShowView(AdFormat::MRec, config->mrecAdId);
    HideBanner();
}

void MediationAdsManager::HideMrec()
{
    Log::Warning("HideMrec");
    _network->HideView(AdFormat::MRec, config->mrecAdId);
}

// Despite its name it holds back interstitials too, as `BlockAdsByTime` raises both counters.
// Calls add up as overlapping blocks and do not replace one another.
void MediationAdsManager::BlockAppOpenByTime(int time)
{
    StartRoutine(BlockAdsByTime(float(time)));
}

// Loads

void MediationAdsManager::LoadAppOpen()
{
    _network->Load(AdFormat::AppOpen, config->appOpenId);
}

void MediationAdsManager::LoadBanner()
{
    // A view, once made, loads itself; it stays hidden until it is asked for, and takes a fresh advertisement every
    // so often from now on.
    _network->CreateView(AdFormat::Banner, config->bannerId, Services::AdViewPosition::BottomCenter);
    _network->SetViewBackground(config->bannerId, Engine::Black);
    _network->StartViewAutoRefresh(config->bannerId);
}

void MediationAdsManager::LoadInterstitial()
{
    _network->Load(AdFormat::Interstitial, config->interstitialId);
}

// Takes the same place on screen as the banner, which is why showing one view hides the other.
void MediationAdsManager::LoadMRecAd()
{
    _network->CreateView(AdFormat::MRec, config->mrecAdId, Services::AdViewPosition::BottomCenter);
}

void MediationAdsManager::LoadRewardedAd()
{
    _network->Load(AdFormat::Rewarded, config->rewardedAdId);
}

// `retries` is the caller's own counter for its format, taken by reference so that the count lasts
// from one failure to the next. Only a loaded notice sets it back to 0. The handlers raise their
// failure event only when this gives true, so a failure at the cap is neither retried nor
// announced.
bool MediationAdsManager::RetryLoad(int& retries, void (MediationAdsManager::*load)())
{
    // With a cap of 3, the first three failures are retried and the fourth stops here. With a cap
    // of 0, the first one already does.
    if (retries >= config->maxRetryCount)
        return false;
    ++retries;
    // The count is raised first, so the first failure waits 2^1 = 2 seconds and the sixth 2^6 =
    // 64. The seventh would give 128, but the exponent is held at 6 and the wait stays 64.
    StartRoutine(LoadLater(std::ldexp(1.0f, std::min(retries, MaxRetryExponent)), load));
    return true;
}

// Waits, all in game time

Routine MediationAdsManager::LoadLater(float seconds, void (MediationAdsManager::*load)())
{
    co_await Seconds(seconds);
    (this->*load)();
}

// Started when a full-screen ad closes, not when it opens, so the time spent watching does not use
// up the interval.
Routine MediationAdsManager::BlockAdsByInterval()
{
    ++_blockAppOpenCount;
    ++_blockInterstitialCount;
    co_await Seconds(config->intervalBetweenAds);
    Unblock();
}

// Each block adds one to both counters and takes one away at its end, so overlapping blocks last
// until the latest one ends. A 30-second block begun at 0 and a 45-second one begun at 10 give a
// count of 2, then 1 at 30 and 0 at 55.
Routine MediationAdsManager::BlockAdsByTime(float seconds)
{
    ++_blockAppOpenCount;
    ++_blockInterstitialCount;
    co_await Seconds(seconds);
    Unblock();
}

// Must be called once for each block, with both counters lowered together. The floor of 0 keeps a
// surplus call from cancelling a later block in advance.
void MediationAdsManager::Unblock()
{
    _blockAppOpenCount = std::max(0, _blockAppOpenCount - 1);
    _blockInterstitialCount = std::max(0, _blockInterstitialCount - 1);
}

// The network's callbacks

void MediationAdsManager::OnNotice(const AdNotice& notice)
{
    // A format with an empty unit stops here, its revenue notices included.
    if (!_heard.contains(notice.format))
        return;
    // Handled ahead of the table because one handler serves all formats; the table would need a
    // row for each.
    if (notice.event == AdEvent::RevenuePaid) {
        OnAdRevenuePaidEvent(notice);
        return;
    }
    using enum AdFormat;
    using enum AdEvent;
    // Pairs a format and an event with a handler, so a new callback needs a row here as well as
    // its method. Inside this function `Loaded` is the `AdEvent` value, which hides the helper
    // function of the same name above.
    static constexpr Utils::AdCallback<MediationAdsManager> Callbacks[] = {
        {AppOpen, Loaded, &MediationAdsManager::OnAppOpenLoadedEvent},
        {AppOpen, LoadFailed, &MediationAdsManager::OnAppOpenLoadFailedEvent},
        {AppOpen, Hidden, &MediationAdsManager::OnAppOpenHiddenEvent},
        {AppOpen, DisplayFailed, &MediationAdsManager::OnAppOpenAdFailedToDisplayEvent},
        {Banner, Loaded, &MediationAdsManager::OnBannerAdLoadedEvent},
        {Banner, LoadFailed, &MediationAdsManager::OnBannerAdLoadFailedEvent},
        {Interstitial, Loaded, &MediationAdsManager::OnInterstitialLoadedEvent},
        {Interstitial, LoadFailed, &MediationAdsManager::OnInterstitialLoadFailedEvent},
        {Interstitial, Hidden, &MediationAdsManager::OnInterstitialHiddenEvent},
        {Interstitial, DisplayFailed, &MediationAdsManager::OnInterstitialAdFailedToDisplayEvent},
        {Rewarded, Loaded, &MediationAdsManager::OnRewardedAdLoadedEvent},
        {Rewarded, LoadFailed, &MediationAdsManager::OnRewardedAdLoadFailedEvent},
        {Rewarded, Hidden, &MediationAdsManager::OnRewardedAdHiddenEvent},
        {Rewarded, DisplayFailed, &MediationAdsManager::OnRewardedAdFailedToDisplayEvent},
        {Rewarded, RewardReceived, &MediationAdsManager::OnRewardedAdReceivedRewardEvent},
        {MRec, Loaded, &MediationAdsManager::OnMRecAdLoadedEvent},
        {MRec, LoadFailed, &MediationAdsManager::OnMRecAdLoadFailedEvent},
    };
    // Displays and clicks are not listened to.
    Utils::HandNotice(*this, Callbacks, notice);
}

void MediationAdsManager::OnAppOpenLoadedEvent(const AdNotice& notice)
{
    // Ends the run of failures, so the next failed load waits 2 seconds again.
    _currentRetryAppOpen = 0;
    e_AppOpen_LoadSuccess->Raise(Loaded(AppOpenFormat, notice));
}

void MediationAdsManager::OnAppOpenLoadFailedEvent(const AdNotice& notice)
{
    // The retry is scheduled before the event goes out, and the event then tells listeners that
    // another attempt is coming.
    if (RetryLoad(_currentRetryAppOpen, &MediationAdsManager::LoadAppOpen))
        e_AppOpen_LoadFailed->Raise(Failed(AppOpenFormat, notice));
}

void MediationAdsManager::OnAppOpenHiddenEvent(const AdNotice& notice)
{
    // The shown ad is used up, so the next one is requested at once to be ready when the block
    // ends.
    LoadAppOpen();
    StartRoutine(BlockAdsByInterval());
    ShowBanner();
    e_AppOpen_ShowSuccess->Raise(Basic(AppOpenFormat, notice));
}

void MediationAdsManager::OnAppOpenAdFailedToDisplayEvent(const AdNotice& notice)
{
    // Starts no block, since the player saw no ad: another may be shown as soon as it is ready.
    LoadAppOpen();
    ShowBanner();
    e_AppOpen_ShowFailed->Raise(Basic(AppOpenFormat, notice));
}

void MediationAdsManager::OnBannerAdLoadedEvent(const AdNotice& notice)
{
    // The size goes out before the load result, so a listener to the result finds the banner's
    // height already announced.
    e_BannerResize->Raise(Vec2(0, Utils::GetBannerHeightInPixels(*_network)));
    e_Banner_LoadSuccess->Raise(Loaded(BannerFormat, notice));
}

void MediationAdsManager::OnBannerAdLoadFailedEvent(const AdNotice& notice)
{
    // Starts no retry of its own, unlike the full-screen formats, because the view does its own
    // loading.
    e_Banner_LoadFailed->Raise(Failed(BannerFormat, notice));
}

void MediationAdsManager::OnInterstitialLoadedEvent(const AdNotice& notice)
{
    _currentRetryInterstitial = 0;
    e_Interstitial_LoadSuccess->Raise(Loaded(InterstitialFormat, notice));
}

void MediationAdsManager::OnInterstitialLoadFailedEvent(const AdNotice& notice)
{
    if (RetryLoad(_currentRetryInterstitial, &MediationAdsManager::LoadInterstitial))
        e_Interstitial_LoadFailed->Raise(Failed(InterstitialFormat, notice));
}

// The new load, the block and the banner are all under way before listeners hear of the close. A
// listener that hides the banner in its answer therefore has the last word.
void MediationAdsManager::OnInterstitialHiddenEvent(const AdNotice& notice)
{
    LoadInterstitial();
    StartRoutine(BlockAdsByInterval());
    ShowBanner();
    e_Interstitial_ShowSuccess->Raise(Shown(InterstitialFormat, notice, _interstitialPlacement));
}

void MediationAdsManager::OnInterstitialAdFailedToDisplayEvent(const AdNotice& notice)
{
    LoadInterstitial();
    ShowBanner();
    // The failed request's placement is still the stored one, as only an accepted show request
    // changes it.
    e_Interstitial_ShowFailed->Raise(FailedToShow(InterstitialFormat, notice, _interstitialPlacement));
}

void MediationAdsManager::OnRewardedAdLoadedEvent(const AdNotice& notice)
{
    _currentRetryRewardedAd = 0;
    e_RewardedAd_LoadSuccess->Raise(Loaded(RewardedFormat, notice));
}

void MediationAdsManager::OnRewardedAdLoadFailedEvent(const AdNotice& notice)
{
    if (RetryLoad(_currentRetryRewardedAd, &MediationAdsManager::LoadRewardedAd))
        e_RewardedAd_LoadFailed->Raise(Failed(RewardedFormat, notice));
}

// The close holds back app-open ads and interstitials, while another rewarded ad may be shown as
// soon as it has loaded. Whether the player earned anything is told by the separate reward event,
// so a listener should not pay out on this one.
void MediationAdsManager::OnRewardedAdHiddenEvent(const AdNotice& notice)
{
    LoadRewardedAd();
    StartRoutine(BlockAdsByInterval());
    ShowBanner();
    e_RewardedAd_ShowSuccess->Raise(Shown(RewardedFormat, notice, _rewardedAdPlacement));
}

void MediationAdsManager::OnRewardedAdFailedToDisplayEvent(const AdNotice& notice)
{
    LoadRewardedAd();
    ShowBanner();
    e_RewardedAd_ShowFailed->Raise(FailedToShow(RewardedFormat, notice, _rewardedAdPlacement));
}

void MediationAdsManager::OnRewardedAdReceivedRewardEvent(const AdNotice& notice)
{
    e_RewardedAd_ReceivedReward->Raise(Loaded(RewardedFormat, notice));
}

void MediationAdsManager::OnMRecAdLoadedEvent(const AdNotice& notice)
{
    e_Mrec_LoadSuccess->Raise(Loaded(MRecFormat, notice));
}

void MediationAdsManager::OnMRecAdLoadFailedEvent(const AdNotice& notice)
{
    e_Mrec_LoadFailed->Raise(Failed(MRecFormat, notice));
}

// Builds its result by hand because the format is known only from the notice, while the helpers
// take a fixed name.
void MediationAdsManager::OnAdRevenuePaidEvent(const AdNotice& notice)
{
    AdResult result;
    // The format in `info` comes first, with the notice's own as the fallback. The name is taken
    // from `Services::NameOf`, not from the constants above.
    result.adFormat = Services::NameOf(notice.info ? notice.info->format : notice.format);
    result.adUnitId = Utils::GetNoticeUnit(notice);
    result.networkName = NetworkOf(notice);
    // A revenue of 0 can also mean that the notice brought no `info`; the absent `networkName`
    // tells the two apart.
    result.revenue = notice.info ? float(notice.info->revenue) : 0;
    e_AdRevenuePaid->Raise(result);
}

} // namespace Kwelo::Ads
