#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"
#include "Scripts/Panels/Panel.h"
#include "Scripts/Panels/SkinAlertPanel.h"
#include "Scripts/Ui/AdsSpinner.h"

namespace Panels {

/// Comes up after a win and pays for it: a plain close pays a little, an advertisement pays what the spinner shows.
/// Either way the game moves on once, when the screen closes.
class WinPanel final : public Panel {
public:
    static void Describe(Engine::Schema<WinPanel>& schema);

    /// Pops the titles in, sets the spinner going and swaps the banner for the rectangle. The close control comes
    /// after 2 s.
    void Show() override;
    /// Moves on to what follows the win, which may be a skin offer. Only the first call after a showing does anything.
    void Hide() override;

    /// The close control.
    void EarnDefaultCoins();
    /// The earn control: stops the spinner and asks for an advertisement.
    void EarnRewardByAds();
    /// The advertisement's reward. It pays once for each press of the earn control, even after the screen has closed.
    void DoEarnRewardByAds();
    /// A rewarded advertisement of the event-driven set: only the placement "earn_coins" itself pays.
    void OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult);

private:
    void OnCreate() override;
    void CheckSpinner() const;
    void AddCoins(int coins);

    std::vector<Engine::Ref<Engine::Graphic>> titleObjects;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> earnRewardButton;
    Engine::Ref<SkinAlertPanel> skinAlertPanel; ///< Offered after some wins; without it the game moves straight on.
    Engine::IntReference game_CurrentLevelId;
    Engine::IntReference game_Coins;
    Engine::GameEvent* event_SaveData = nullptr;
    Engine::GameEvent* event_CoinsChange = nullptr;

    Engine::Ref<Ui::AdsSpinner> adsSpinner;
    int _earnRewardAtLevelId = 0; ///< The player's level when the spinner last paid.
    bool _rewardPending = false;  ///< The earn control was pressed, and its reward has not been paid.
    bool _closed = true;          ///< The game has moved on since the screen was last shown.
};

} // namespace Panels
