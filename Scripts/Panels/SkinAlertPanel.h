#pragma once

#include "Engine/Media/AudioClip.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Timing/Task.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"
#include "Scripts/Panels/Panel.h"

#include <optional>

namespace Panels {

/// After some wins, one locked skin for the price of an advertisement. Claimed or not, the game then moves on.
class SkinAlertPanel final : public Panel {
public:
    static void Describe(Engine::Schema<SkinAlertPanel>& schema);

    /// Whether there is a skin to offer after this win. When there is, it has been chosen.
    bool CheckToShow();
    /// Shows the chosen skin, the title a little later and the way past it after 2 s.
    void Show() override;
    /// Moves the game on. Only the first call after a showing does anything.
    void Hide() override;

    /// The claim control.
    void ClaimSkinByAds();
    /// The advertisement's reward: the skin asked for is the player's and is worn, however late it comes.
    void UnlockSkin(int skinId);
    /// A rewarded advertisement of the event-driven set: only the placement "skin_alert" itself unlocks.
    void OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult);

    /// The skin on offer.
    int GetSkinId() const { return _skinId; }

private:
    void OnCreate() override;
    void CheckSkinImages() const;
    void SetSkinAlert();
    Engine::Task ShowTitleAnim();
    const std::vector<int>& GetSkinIds();

    Engine::AudioClip* showSfx = nullptr;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Label> closeText;
    std::vector<Engine::Ref<Engine::Object>> skinImages; ///< Each named by the id of the skin it shows.
    Engine::Ref<Engine::Graphic> titleImage;
    Engine::IntReference game_CurrentLevelId;
    Engine::IntReference game_CurrentSkinId;
    Engine::GameEvent* event_SaveData = nullptr;

    std::optional<std::vector<int>> _skinIds;
    int _skinId = 0;
    int _prevSkinId = 0; ///< Never offered twice in a row.
    bool _closed = true; ///< The game has moved on since the offer was last shown.
};

} // namespace Panels
