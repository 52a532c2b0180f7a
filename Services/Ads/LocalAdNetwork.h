#pragma once

#include "Engine/Platform/Input.h"
#include "Services/Ads/AdNetwork.h"
#include "Services/Ads/HouseAdScreen.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Services {

/// The game's own advertisements for its own skins, with no network behind them. They load after a moment and send
/// the callbacks that a real network would, revenue of 0 dollars included. It can be told to fail in each usual way,
/// or to be slow, and told again while the game runs.
/// Once the game runs they are drawn over it, as the phone would draw a real network's: a full-screen one keeps
/// every press and holds game time still until it is closed, and a banner or rectangle keeps the presses on it.
class LocalAdNetwork final : public AdNetwork, private Engine::PointerTaker {
public:
    enum class Mode {
        Ready,
        NoFill,       ///< Every load fails: nothing to show.
        DisplayFails, ///< Loads succeed, but every full-screen show fails.
        Offline,      ///< No connection: every load fails.
    };

    /// How the network answers. Whoever made it may change them at any moment; each answer reads them afresh.
    struct Conditions {
        Mode mode = Mode::Ready;
        /// Real seconds added to the start, to each load and to each reward. A late reward still comes once its
        /// advertisement has been closed, as a real network's sometimes does.
        float lateness = 0;
    };

    /// "ready", "no-fill", "display-fails" or "offline".
    static std::optional<Mode> ParseMode(std::string_view text);

    static constexpr float StartTime = 0.5f;       ///< Real seconds from `Initialize` to ready.
    static constexpr float LoadTime = 1.5f;        ///< Real seconds a load takes, to either end.
    static constexpr float RewardCountdown = 5.0f; ///< Real seconds a rewarded advertisement must stay on screen.
    static constexpr float BannerHeight = 50;      ///< Density-independent units.
    static constexpr float RefreshTime = 30;       ///< Real seconds between the loads of a refreshing view.
    static constexpr const char* NetworkName = "House";

    /// `drawn` false keeps the advertisements off the screen, for a run with no content.
    explicit LocalAdNetwork(Mode mode = Mode::Ready, bool drawn = true)
        : LocalAdNetwork(std::make_shared<Conditions>(Conditions{mode}), drawn)
    {
    }
    /// Answers as `conditions` say at the time of each answer.
    explicit LocalAdNetwork(std::shared_ptr<const Conditions> conditions, bool drawn = true)
        : _conditions(std::move(conditions)), _drawn(drawn)
    {
    }
    ~LocalAdNetwork() override;

    Mode GetMode() const { return _conditions->mode; }

    /// The full-screen advertisement that takes the screen now, if there is one.
    std::optional<AdFormat> GetFullScreen() const;
    /// Real seconds until a rewarded advertisement on screen grants its reward; 0 once it has, or without one.
    float GetRewardCountdown() const;
    /// The player closes the full-screen advertisement. A rewarded one closed before its countdown grants nothing.
    void Close();
    /// A banner or medium rectangle is loaded and meant to be seen.
    bool IsViewShown(AdFormat format) const;
    /// Where the player closes the full-screen advertisement, while one is drawn.
    std::optional<Engine::Vec2> FindCloseControl() const;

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
    void StartViewAutoRefresh(const std::string& adUnitId) override;
    void ShowView(AdFormat format, const std::string& adUnitId) override;
    void HideView(AdFormat format, const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float /*width*/) const override { return BannerHeight; }

    bool IsInternetReachable() const override { return GetMode() != Mode::Offline; }

private:
    using UnitKey = std::pair<AdFormat, std::string>;

    struct Unit {
        bool loading = false;
        bool loaded = false;
        bool isView = false;
        bool visible = false;
        bool refreshing = false;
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
    void Refresh(AdFormat format, const std::string& adUnitId);
    void Reward(int showing);

    void After(float seconds, std::function<void()> run);
    void Pump();

    HouseAdScreen* GetScreen();
    void UpdateView(AdFormat format);
    void ShowCountdown();
    bool TakesPress(const Engine::Vec2& pixel) const override;
    void OnPointer(const Engine::Vec2& pixel, bool isDown) override;

    std::shared_ptr<const Conditions> _conditions;
    bool _drawn;
    std::unique_ptr<HouseAdScreen> _screen;
    bool _pressing = false;     ///< The player's finger is on the full-screen advertisement.
    bool _pressedClose = false; ///< And it came down on the close control.
    float _timeScaleBelow = 1;  ///< Game time's pace under the full-screen advertisement, given back when it closes.
    std::map<UnitKey, Unit> _units;
    std::optional<OnScreen> _onScreen;
    int _showings = 0;
    std::vector<Timer> _timers;
    bool _pumping = false;
    Inbox _pump; ///< Last, so that a pump on its way never finds the rest gone.
};

} // namespace Services
