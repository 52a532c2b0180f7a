#pragma once

#include <functional>
#include <string>

/// Where the game and its screens ask for advertisements. Each call reaches the advertisement manager, which is made
/// when there is none yet.
struct AdsUtility {
    /// `SucceededAction` runs 0.25 s of real time after the reward, at most once, and never when nothing is shown.
    static void ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction);
    /// `ClosedAction` always runs: at once when no interstitial is shown, otherwise when it closes or fails to display.
    static void ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction);
    /// Whether a rewarded advertisement could be shown now.
    static bool IsRewardedAdsReady();
    /// Whether the game wants the banner. It shows only while no app-open advertisement is up.
    static void SetBannerVisibility(bool flag);
    /// Whether the game wants the medium rectangle, on the banner's terms.
    static void SetMrecVisibility(bool flag);
    /// True when an app-open advertisement was asked to show.
    static bool ShowAppOpenAds();
    /// Whether an app-open advertisement may and can be shown now.
    static bool IsAppOpenReady();
    /// The banner's height as last measured; `bannerSizeReady` tells whether it has been.
    static float GetBannerHeightInPixels(bool& bannerSizeReady);
};
