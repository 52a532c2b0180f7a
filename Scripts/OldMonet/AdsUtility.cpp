/*
 * Passes requests for advertisements on to the manager's single instance, so callers need not know
 * the manager. The two calls that take a placement also record it in shared static state, where it
 * stays until the next request or a clear.
 */
#include "Scripts/OldMonet/AdsUtility.h"

#include "Scripts/OldMonet/AdsPosition.h"
#include "Scripts/OldMonet/MediationAdsManager.h"

void AdsUtility::ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction)
{
    // Written before the manager is called, so anything that happens during the call already finds
    // the new label. It is recorded even if nothing ends up being shown.
    AdsPosition::positionRewarded = position;
    MediationAdsManager::Instance().ShowRewardedAd(position, std::move(SucceededAction));
}

void AdsUtility::ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction)
{
    AdsPosition::positionInterstitial = position;
    MediationAdsManager::Instance().ShowInterstitialAd(position, std::move(ClosedAction));
}

bool AdsUtility::IsRewardedAdsReady()
{
    return MediationAdsManager::Instance().IsRewardedReady();
}

void AdsUtility::SetBannerVisibility(bool flag)
{
    MediationAdsManager::Instance().SetBannerAdVisibility(flag);
}

void AdsUtility::SetMrecVisibility(bool flag)
{
    MediationAdsManager::Instance().SetMRecAdVisibility(flag);
}

bool AdsUtility::ShowAppOpenAds()
{
    return MediationAdsManager::Instance().ShowAppOpenAd();
}

bool AdsUtility::IsAppOpenReady()
{
    return MediationAdsManager::Instance().IsAppOpenReady();
}

float AdsUtility::GetBannerHeightInPixels(bool& bannerSizeReady)
{
    return MediationAdsManager::Instance().GetBannerHeightInPixels(bannerSizeReady);
}
