#pragma once

#include "Engine/Core/Color.h"
#include "Services/Inbox.h"

#include <functional>
#include <optional>
#include <string>

namespace Services {

/// The five kinds of advertisement.
enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

/// What a network says about one of its advertisements.
enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Hidden, ///< Closed by the player.
    Clicked,
    RevenuePaid,
    RewardReceived,
    Expanded,
    Collapsed,
};

/// Why a load or a display failed.
enum class AdErrorCode { Unspecified, NoFill, NoNetwork, DisplayFailed, NotReady, InvalidConfiguration };

/// One advertisement, as the network describes it.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    AdFormat format = AdFormat::Banner;
    double revenue = 0; ///< US dollars.
    std::string description;
};

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string description; ///< The full text, for the log and the analytics.
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// One callback of the network.
struct AdNotice {
    AdFormat format = AdFormat::Banner;
    AdEvent event = AdEvent::Loaded;
    std::string adUnitId;
    std::optional<AdInfo> info; ///< Absent where the network gives none, as after a failed load.
    AdError error;              ///< Only for the two failures.
    AdReward reward;            ///< Only for `RewardReceived`.
};

/// Where a banner or a medium rectangle sits.
enum class AdViewPosition { BottomCenter };

/// An ad-mediation network. A publisher's own derives from it and passes each callback to `Notify`, from whatever
/// thread it comes on; the game receives them on its main thread, in order. Only the game's advertisement manager
/// talks to it.
class AdNetwork {
public:
    using Subscriber = std::function<void(const AdNotice&)>;
    virtual ~AdNetwork() = default;

    /// The one who hears the network's callbacks, and its readiness after `Initialize`.
    void Subscribe(Subscriber onNotice, std::function<void()> onInitialized)
    {
        _onNotice = std::move(onNotice);
        _onInitialized = std::move(onInitialized);
    }

    /// The publisher's key. A network must never write it to the log.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Answers through `NotifyInitialized` once the network can be used.
    virtual void Initialize() = 0;

    /// Interstitial, rewarded and app-open advertisements.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Banners and medium rectangles: made once, and then they load themselves.
    virtual void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetViewParameter(const std::string& adUnitId, const std::string& name, const std::string& value) = 0;
    virtual void SetViewPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetViewBackground(const std::string& adUnitId, Engine::Color color) = 0;
    /// From now on the view loads a fresh advertisement every so often by itself, and reports each load.
    virtual void StartViewAutoRefresh(const std::string& adUnitId) = 0;
    /// Either may come before the view exists; a network decides what that means.
    virtual void ShowView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideView(AdFormat format, const std::string& adUnitId) = 0;
    /// In density-independent units. A width of -1 means the whole screen.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;

    /// Whether the device can reach the network now.
    virtual bool IsInternetReachable() const = 0;

protected:
    /// May be called from any thread.
    void Notify(AdNotice notice)
    {
        _inbox.Post([this, notice = std::move(notice)] {
            if (_onNotice)
                _onNotice(notice);
        });
    }
    void NotifyInitialized()
    {
        _inbox.Post([this] {
            if (_onInitialized)
                _onInitialized();
        });
    }

private:
    Subscriber _onNotice;
    std::function<void()> _onInitialized;
    Inbox _inbox; ///< Last, so that it closes before the subscribers go.
};

/// "banner", "mrec", "interstitial", "rewarded" or "app_open".
std::string NameOf(AdFormat format);

} // namespace Services
