#pragma once

#include "Engine/Loading/Template.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/CapturePreviewObject.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"
#include "Scripts/Panels/Panel.h"
#include "Scripts/Ui/Shop/ShopItem.h"

namespace Panels {

/// Where the player looks through the hero's skins, buys one with coins or an advertisement, and wears it.
class ShopPanel final : public Panel {
public:
    /// The shop of the scene, for its carousel.
    static inline Engine::Ref<ShopPanel> Instance;

    static void Describe(Engine::Schema<ShopPanel>& schema);

    /// Slides in over the level, with the preview and its camera; the home screen and the HUD step out of view.
    void Show() override;
    /// Gives the level back, with the hero in the skin he wears.
    void Hide() override;

    /// The carousel has settled on the tile at `index`: the preview and the controls now show its skin.
    void SetActiveItem(int index);
    /// Gives each tile its skin's pictures, its look and its border.
    void SetItemsImage();
    /// Equip for a skin the player has; buy and unlock for one he has not.
    void UpdateButtonsVisible();
    /// The buy control can be used only with enough coins.
    void UpdateUnlockByCoinsButtonStatus();
    /// The buy control. Buying does not wear the skin.
    void UnlockSkinByCoins();
    /// The rewarded-unlock control, for the skin in front.
    void UnlockSkinByAds();
    /// The reward of an advertisement asked for the skin `skinId`.
    void DoUnlockSkinByAds(int skinId);
    /// The tile of `skinId` in its unlocked look.
    void UpdateUnlockedShopItem(int skinId);
    /// Wears the skin in front, and closes the shop.
    void UseSkin();
    /// A rewarded advertisement of the event-driven set: only the placement "unlock_skin" itself unlocks.
    void OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult);

    /// The skin in front.
    int GetSkinId() const { return _skinId; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// One tile for each skin of the table, in its order, spaced evenly about the middle of the carousel.
    void MakeTiles();
    void CheckTiles() const;

    Engine::Ref<Engine::Button> unlockByAdsButton;
    Engine::Ref<Engine::Button> unlockByCoinsButton;
    Engine::Ref<Engine::Image> coinIcon;
    Engine::Ref<Engine::Label> coinText;
    Engine::Ref<Engine::Button> useSkinButton;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<CapturePreviewObject> previewObject;
    Engine::AudioClip* enterSfx = nullptr;
    Engine::IntReference game_CurrentSkinId;
    Engine::IntReference game_Coins;
    Engine::IntCollection* game_UnlockSkinIds = nullptr;
    Engine::GameEvent* event_SaveData = nullptr;
    Engine::GameEvent* event_CoinsChange = nullptr;
    Engine::StringGameEvent* event_PanelActive = nullptr;
    Engine::StringGameEvent* event_PanelInactive = nullptr;
    Engine::TemplateOf<Ui::ShopItem> tile; ///< Made once for each skin.
    Engine::Ref<Engine::Layout> tiles;     ///< The carousel's row, whose children are the tiles.
    float tileSpacing = 250;               ///< Canvas units from the middle of one tile to the next.

    std::vector<Engine::Ref<Ui::ShopItem>> _items;
    int _skinId = 1;
    Engine::Vec3 _containerPos{0}; ///< Where the container rests, in its parent's space.
};

} // namespace Panels
