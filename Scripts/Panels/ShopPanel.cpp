/*
 * Runs the skin shop: a row of tiles made from the skin table, and buttons to unlock or wear the
 * skin being looked at. The selected skin is kept in _skinId, apart from the worn one in
 * game_CurrentSkinId, so browsing changes only the preview until UseSkin stores the choice. Coins
 * and rewarded advertisements are the two ways to an unlock, and both end by refreshing the
 * buttons and the tile. Show and Hide take the other panels and the camera away and give them
 * back.
 */
#include "Scripts/Panels/ShopPanel.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/OldMonet/AnalyticsController.h"

#include <fmt/format.h>

using namespace Engine;

namespace Panels {
namespace {

constexpr float CameraBlendTime = 0.6f;
constexpr float SlideTime = 0.6f;
constexpr float SlideFrom = 1000; ///< Below its place, in canvas units.
constexpr Color Affordable{1, 1, 1, 1};
constexpr Color TooDear{0.7f, 0.7f, 0.7f, 1};

} // namespace

void ShopPanel::Describe(Schema<ShopPanel>& schema)
{
    schema.Field("unlockByAdsButton", &ShopPanel::unlockByAdsButton).Required();
    schema.Field("unlockByCoinsButton", &ShopPanel::unlockByCoinsButton).Required();
    schema.Field("coinIcon", &ShopPanel::coinIcon).Required();
    schema.Field("coinText", &ShopPanel::coinText).Required();
    schema.Field("useSkinButton", &ShopPanel::useSkinButton).Required();
    schema.Field("container", &ShopPanel::container).Required();
    schema.Field("previewObject", &ShopPanel::previewObject);
    schema.Field("enterSfx", &ShopPanel::enterSfx);
    schema.Field("game_CurrentSkinId", &ShopPanel::game_CurrentSkinId).Required();
    schema.Field("game_Coins", &ShopPanel::game_Coins).Required();
    schema.Field("game_UnlockSkinIds", &ShopPanel::game_UnlockSkinIds).Required();
    schema.Field("event_SaveData", &ShopPanel::event_SaveData).Required();
    schema.Field("event_CoinsChange", &ShopPanel::event_CoinsChange).Required();
    schema.Field("event_PanelActive", &ShopPanel::event_PanelActive).Required();
    schema.Field("event_PanelInactive", &ShopPanel::event_PanelInactive).Required();
    schema.Field("tile", &ShopPanel::tile).Required();
    schema.Field("tiles", &ShopPanel::tiles).Required();
    schema.Field("tileSpacing", &ShopPanel::tileSpacing).Positive();
    schema.AfterLoad(&ShopPanel::CheckTiles);
    schema.Operation("UpdateUnlockByCoinsButtonStatus", &ShopPanel::UpdateUnlockByCoinsButtonStatus);
    schema.Operation("UnlockSkinByCoins", &ShopPanel::UnlockSkinByCoins);
    schema.Operation("UnlockSkinByAds", &ShopPanel::UnlockSkinByAds);
    schema.Operation("OnEventRewardedAdsSuccessResponse", &ShopPanel::OnEventRewardedAdsSuccessResponse);
    schema.Operation("UseSkin", &ShopPanel::UseSkin);
}

void ShopPanel::OnCreate()
{
    Instance = this;
    // The order matters: the tiles must exist before the search below gathers them, and
    // SetItemsImage works on what that search found.
    MakeTiles();
    _items = GetObject().GetComponentsBelow<Ui::ShopItem>(Search::IncludeInactive);
    SetItemsImage();
    unlockByCoinsButton->onClick.Add(*this, [this] { UnlockSkinByCoins(); });
    unlockByAdsButton->onClick.Add(*this, [this] { UnlockSkinByAds(); });
    useSkinButton->onClick.Add(*this, [this] { UseSkin(); });
    UpdateUnlockByCoinsButtonStatus();
    UpdateButtonsVisible();
    // The resting place is recorded before a slide has moved the container; Show slides back to
    // it.
    _containerPos = container->GetLocalPosition();
    // Made while the loading screen covers the game.
    Canvas::DrawAhead(GetObject());
}

void ShopPanel::OnStart()
{
    // Selects the first tile, which gives _skinId its first value from the table.
    SetActiveItem(0);
}

void ShopPanel::CheckTiles() const
{
    // A tile of its own beside the made ones would stand for a skin that the table may not have.
    ExpectContent(!GetObject().GetComponentBelow<Ui::ShopItem>(Search::IncludeInactive),
                  "no tile among the shop's children: \"tile\" is made once for each skin");
}

void ShopPanel::MakeTiles()
{
    const int count = Managers::CharacterManager::Instance->CountHeroSkins();
    for (int i = 0; i < count; ++i) {
        Object& made = tile.Instantiate(tiles->GetObject()).GetObject();
        made.SetName(fmt::format("Tile{}", i + 1));
        // Centres the row on zero. With five tiles the offsets run from -2 to 2 spacings; with
        // four, from -1.5 to 1.5.
        made.SetLocalPosition({tileSpacing * (float(i) - float(count - 1) / 2), 0, 0});
    }
    // The scroll runs from the first tile's middle to the last one's.
    tiles->size.x = tileSpacing * float(std::max(count - 1, 0));
}

void ShopPanel::SetItemsImage()
{
    const Managers::CharacterManager& skins = *Managers::CharacterManager::Instance;
    // A tile gets the skin with the same index as its place in _items, so the tiles have to be
    // gathered in the order in which they were made. An index without a skin leaves its tile as it
    // is.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const HeroSkins::HeroSkin* skin = skins.GetHeroSkinByIndex(int(i));
        if (!skin)
            continue;
        Ui::ShopItem& item = *_items[i];
        item.skinId = skin->id;
        item.index = int(i);
        item.SetImages(skin->skinItemSprite, skin->skinItemLockedSprite);
        item.SetActive(_skinId == skin->id);
        item.SetUnlock(skins.CheckHeroSkinIsUnlocked(skin->id));
    }
}

void ShopPanel::SetActiveItem(int index)
{
    for (const Ref<Ui::ShopItem>& item : _items)
        item->SetActive(false);
    const auto found = std::ranges::find(_items, index, [](const Ref<Ui::ShopItem>& item) { return item->index; });
    // An index that no tile carries leaves the selected skin, the preview and the buttons
    // unchanged.
    if (found == _items.end())
        return;
    _skinId = (*found)->skinId;
    // The preview is optional; the selection works without one.
    if (const Ref<Characters::HeroPreview>& preview = Managers::CharacterManager::Instance->heroPreview)
        preview->UseSkin(_skinId);
    UpdateButtonsVisible();
}

void ShopPanel::UpdateButtonsVisible()
{
    // Either the use button or the two unlock buttons are on, never both kinds. The answer depends
    // on _skinId, so this has to run after each change of the selection or of the unlocked skins.
    const bool unlocked = game_UnlockSkinIds->Contains(_skinId);
    useSkinButton->GetObject().SetActive(unlocked);
    unlockByCoinsButton->GetObject().SetActive(!unlocked);
    unlockByAdsButton->GetObject().SetActive(!unlocked);
}

void ShopPanel::UpdateUnlockByCoinsButtonStatus()
{
    // A balance exactly equal to the cost is enough. The icon and the text are dimmed by hand
    // along with the button's state.
    const bool affordable = game_Coins.Get() >= Constants::DefaultSkinCost;
    unlockByCoinsButton->interactable = affordable;
    coinIcon->color = coinText->color = affordable ? Affordable : TooDear;
}

void ShopPanel::UnlockSkinByCoins()
{
    // Tested again because this is also an operation that can be run by name, without the button.
    // A skin already unlocked is not paid for twice.
    if (game_Coins.Get() < Constants::DefaultSkinCost || game_UnlockSkinIds->Contains(_skinId))
        return;
    // The lower balance and the skin go into one save: a record with the coins spent and the skin still locked
    // would be a purchase lost.
    game_Coins.Set(game_Coins.Get() - Constants::DefaultSkinCost);
    Managers::CharacterManager::Instance->UnlockHeroSkin(_skinId);
    // Raised after the balance has been lowered, so that a listener reading game_Coins finds the
    // new sum.
    event_CoinsChange->Raise();
    Managers::SoundManager::Instance->PlaySfx(Sfx::Buy, 1);
    UpdateButtonsVisible();
    UpdateUnlockedShopItem(_skinId);
    // The amount is negative because coins are spent.
    AnalyticsController::Instance().LogResource(-Constants::DefaultSkinCost, fmt::format("unlock_skin_{}", _skinId));
}

void ShopPanel::UnlockSkinByAds()
{
    // The reward comes a little after the advertisement, by which time the carousel may show another skin.
    const int skinId = _skinId;
    // The callback holds a reference to the panel and tests it, as the panel may be gone when the
    // reward arrives.
    AdsUtility::ShowRewardedAds(fmt::format("unlock_skin_{}", skinId), [panel = Ref(this), skinId] {
        if (panel)
            panel->DoUnlockSkinByAds(skinId);
    });
}

void ShopPanel::DoUnlockSkinByAds(int skinId)
{
    Managers::CharacterManager::Instance->UnlockHeroSkin(skinId);
    // The buttons follow the skin now selected, while the tile follows the one that was paid for.
    // If the player asked for skin 3 and has moved on to skin 5, tile 3 is unlocked and the
    // buttons still describe skin 5.
    UpdateButtonsVisible();
    UpdateUnlockedShopItem(skinId);
}

void ShopPanel::UpdateUnlockedShopItem(int skinId)
{
    const auto found = std::ranges::find(_items, skinId, [](const Ref<Ui::ShopItem>& item) { return item->skinId; });
    // A skin without a tile is passed over; its unlock has been made already and does not depend
    // on the tile.
    if (found != _items.end())
        (*found)->SetUnlock(true);
}

void ShopPanel::UseSkin()
{
    // Without a hero in the level nothing is stored, and the shop stays open.
    if (!Managers::LevelManager::Instance || !Managers::LevelManager::Instance->currentHero)
        return;
    Managers::SoundManager::Instance->PlayClickSound(true);
    // The choice must be stored before the save is asked for and before Hide, which dresses the
    // hero from game_CurrentSkinId.
    game_CurrentSkinId.Set(_skinId);
    event_SaveData->Raise();
    Hide();
}

void ShopPanel::Show()
{
    if (previewObject)
        previewObject->GetObject().SetActive(true);
    event_PanelInactive->Raise(PanelName::Home);
    event_PanelInactive->Raise(PanelName::InGame);
    Managers::CameraManager::Instance->EnableShopCmCamera(CameraBlendTime);
    if (_containerPos == Vec3{0})
        _containerPos = container->GetLocalPosition();
    // The slide starts 1000 units below the resting place: from a y of 200 it begins at -800.
    const Vec3 from = _containerPos - Vec3{0, SlideFrom, 0};
    // Moves the container at once, so that it is not seen at its resting place before the tween
    // takes its first step.
    container->SetLocalPosition(from);
    // Each step tests the captured reference, so a container that goes away during the slide is
    // not touched.
    Tween::Between(*container, from, _containerPos, SlideTime, [box = container](const Vec3& at) {
        if (box)
            box->SetLocalPosition(at);
    }).SetEase(Ease::OutBack);
    if (enterSfx)
        Managers::SoundManager::Instance->PlaySfx(enterSfx, 1);
    Panel::Show();
}

void ShopPanel::Hide()
{
    if (previewObject)
        previewObject->GetObject().SetActive(false);
    event_PanelActive->Raise(PanelName::Home);
    event_PanelActive->Raise(PanelName::InGame);
    Managers::CameraManager::Instance->EnableHeroCmCamera(0);
    // The hero gets the stored skin and not the one last looked at, so leaving the shop without
    // using a skin changes nothing. The level or its hero may be absent, hence the tests.
    if (Managers::LevelManager::Instance && Managers::LevelManager::Instance->currentHero)
        Managers::LevelManager::Instance->currentHero->UseSkin(game_CurrentSkinId.Get());
    Panel::Hide();
}

void ShopPanel::OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult)
{
    // The comparison is exact, so a placement such as "unlock_skin_3" from UnlockSkinByAds does
    // not match and is left to that method's own callback. The bare name carries no id, so the
    // selected skin is taken.
    if (adResult.placement == "unlock_skin")
        DoUnlockSkinByAds(_skinId);
}

} // namespace Panels
