#pragma once

#include <functional>
#include <vector>

/// A list of subscribers, called in the order in which they subscribed.
template <class... Payload>
class AdsNotice {
public:
    using Subscriber = std::function<void(Payload...)>;

    /// Gives what `Unsubscribe` takes.
    int Subscribe(Subscriber subscriber)
    {
        _subscribers.push_back({++_lastId, std::move(subscriber)});
        return _lastId;
    }
    void Unsubscribe(int id)
    {
        std::erase_if(_subscribers, [id](const Entry& entry) { return entry.id == id; });
    }
    /// On the raising thread, at once. With nobody subscribed it does nothing.
    void Raise(Payload... payload) const
    {
        // A copy, so that a subscriber may subscribe or unsubscribe.
        for (const Entry& entry : std::vector(_subscribers))
            entry.subscriber(payload...);
    }
    void Clear() { _subscribers.clear(); }

private:
    struct Entry {
        int id;
        Subscriber subscriber;
    };

    std::vector<Entry> _subscribers;
    int _lastId = 0;
};

/// The notices that the advertisement manager raises for whoever cares.
struct AdsEventManager {
    static inline AdsNotice<float> OnBannerResized; ///< The banner's height in screen pixels.
    static inline AdsNotice<> OnAppOpenAdReadyToShow;
    static inline AdsNotice<> OnAppOpenAdClosed; ///< Also when one fails to display.
    static inline AdsNotice<> OnInterstitialAdRecordImpression;
    static inline AdsNotice<> OnRewardedAdRecordImpression;
    static inline AdsNotice<bool> OnRewardedAdStateChanged; ///< True once one has loaded; false once asked to show.
    static inline AdsNotice<> OnRewardedAdsNotReadyCauseNoInternet;
    static inline AdsNotice<> OnRewardedAdsNotReadyCauseLoading;

    static void NotifyEventBannerResized(float size) { OnBannerResized.Raise(size); }
    static void NotifyEventAppOpenAdReadyToShow() { OnAppOpenAdReadyToShow.Raise(); }
    static void NotifyEventAppOpenAdClosed() { OnAppOpenAdClosed.Raise(); }
    static void NotifyEventInterstitialAdRecordImpression() { OnInterstitialAdRecordImpression.Raise(); }
    static void NotifyEventRewardedAdRecordImpression() { OnRewardedAdRecordImpression.Raise(); }
    static void NotifyEventRewardedAdStateChanged(bool state) { OnRewardedAdStateChanged.Raise(state); }
    static void NotifyEventRewardedAdsNotReadyCauseInternetNotReachable()
    {
        OnRewardedAdsNotReadyCauseNoInternet.Raise();
    }
    static void NotifyEventRewardedAdsNotReadyCauseLoading() { OnRewardedAdsNotReadyCauseLoading.Raise(); }

    /// Every subscriber goes at the end of a run: they belong to that run's objects.
    static void Clear()
    {
        OnBannerResized.Clear();
        OnAppOpenAdReadyToShow.Clear();
        OnAppOpenAdClosed.Clear();
        OnInterstitialAdRecordImpression.Clear();
        OnRewardedAdRecordImpression.Clear();
        OnRewardedAdStateChanged.Clear();
        OnRewardedAdsNotReadyCauseNoInternet.Clear();
        OnRewardedAdsNotReadyCauseLoading.Clear();
    }
};
