#pragma once

#include "Services/Ads/AdNetwork.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Services {

/// The game's own advertisements for its own skins, with no network behind them. They load after a moment and send
/// the callbacks that a real network would, revenue of 0 dollars included. It can be told to fail in each usual way.
class LocalAdNetwork final : public AdNetwork {
public:
    enum class Mode {
        Ready,
        NoFill,       ///< Every load fails: nothing to show.
        DisplayFails, ///< Loads succeed, but every full-screen show fails.
        Offline,      ///< No connection: every load fails.
    };

    /// "ready", "no-fill", "display-fails" or "offline".
    static std::optional<Mode> ParseMode(std::string_view text);

    static constexpr float StartTime = 0.5f;       ///< Real seconds from `Initialize` to ready.
    static constexpr float LoadTime = 1.5f;        ///< Real seconds a load takes, to either end.
    static constexpr float RewardCountdown = 5.0f; ///< Real seconds a rewarded advertisement must stay on screen.
    static constexpr float BannerHeight = 50;      ///< Density-independent units.
    static constexpr const char* NetworkName = "House";

    explicit LocalAdNetwork(Mode mode = Mode::Ready) : _mode(mode) {}

    Mode GetMode() const { return _mode; }

    /// The full-screen advertisement that takes the screen now, if there is one.
    std::optional<AdFormat> GetFullScreen() const;
    /// Real seconds until a rewarded advertisement on screen grants its reward; 0 once it has, or without one.
    float GetRewardCountdown() const;
    /// The player closes the full-screen advertisement. A rewarded one closed before its countdown grants nothing.
    void Close();
    /// A banner or medium rectangle is loaded and meant to be seen.
    bool IsViewShown(AdFormat format) const;

    /// Houses need no key.
    void SetSdkKey(const std::string& /*key*/) override {}
    void Initialize() override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetViewPosition(const std::string&, AdViewPosition) override {}
    void SetViewBackground(const std::string&, Engine::Color) override {}
    void ShowView(AdFormat format, const std::string& adUnitId) override;
    void HideView(AdFormat format, const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float /*width*/) const override { return BannerHeight; }

    bool IsInternetReachable() const override { return _mode != Mode::Offline; }

private:
    using UnitKey = std::pair<AdFormat, std::string>;

    struct Unit {
        bool loading = false;
        bool loaded = false;
        bool isView = false;
        bool visible = false;
    };

    struct OnScreen {
        AdFormat format;
        std::string adUnitId;
        int showing; ///< Tells a countdown from that of an earlier advertisement.
        double rewardAt;
        bool rewarded = false;
    };

    struct Timer {
        double due; ///< Real time.
        std::function<void()> run;
    };

    AdInfo Describe(AdFormat format, const std::string& adUnitId) const;
    static AdError Fail(AdErrorCode code, std::string message);
    void Send(AdFormat format, AdEvent event, const std::string& adUnitId, bool withInfo = true);
    void SendFailure(AdFormat format, AdEvent event, const std::string& adUnitId, AdError error);
    void StartLoad(AdFormat format, const std::string& adUnitId);
    void PayImpression(AdFormat format, const std::string& adUnitId);

    void After(float seconds, std::function<void()> run);
    void Pump();

    Mode _mode;
    std::map<UnitKey, Unit> _units;
    std::optional<OnScreen> _onScreen;
    int _showings = 0;
    std::vector<Timer> _timers;
    bool _pumping = false;
    Inbox _pump; ///< Last, so that a pump on its way never finds the rest gone.
};

} // namespace Services
