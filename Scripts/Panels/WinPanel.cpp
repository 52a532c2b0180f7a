/*
 * Pays the player for a win and passes on to a skin offer or to whatever the game manager has
 * next. The close control pays a fixed sum through EarnDefaultCoins; the earn control stops the
 * spinner and pays its sum when the advertisement's reward arrives. Both ways end in Hide, where
 * _closed keeps the game from moving on twice. A separate flag, _rewardPending, guards the
 * advertisement's payment, so that it can still be made after the screen has closed.
 */
#include "Scripts/Panels/WinPanel.h"

#include "Engine/Timing/Tween.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/Utils/Util.h"

#include <limits>

using namespace Engine;

namespace Panels {
namespace {

constexpr float CloseDelay = 2;
constexpr float CloseGrowTime = 0.3f;
constexpr float TitleStartScale = 0.2f;
constexpr float TitlePopTime = 0.8f;

} // namespace

void WinPanel::Describe(Schema<WinPanel>& schema)
{
    schema.Field("titleObjects", &WinPanel::titleObjects);
    schema.Field("closeButton", &WinPanel::closeButton).Required();
    schema.Field("earnRewardButton", &WinPanel::earnRewardButton).Required();
    schema.Field("skinAlertPanel", &WinPanel::skinAlertPanel);
    schema.Field("game_CurrentLevelId", &WinPanel::game_CurrentLevelId).Required();
    schema.Field("game_Coins", &WinPanel::game_Coins).Required();
    schema.Field("event_SaveData", &WinPanel::event_SaveData).Required();
    schema.Field("event_CoinsChange", &WinPanel::event_CoinsChange).Required();
    schema.Operation("EarnDefaultCoins", &WinPanel::EarnDefaultCoins);
    schema.Operation("EarnRewardByAds", &WinPanel::EarnRewardByAds);
    schema.Operation("OnEventRewardedAdsSuccessResponse", &WinPanel::OnEventRewardedAdsSuccessResponse);
    schema.AfterLoad(&WinPanel::CheckSpinner);
}

void WinPanel::Show()
{
    _closed = false;
    // A reward still awaited from an earlier showing is given up here, and does not pay into this
    // win.
    _rewardPending = false;

    // The player sees the prize on offer before the way past it.
    Object& close = closeButton->GetObject();
    close.TweenScale(Vec3{0}, 0);
    Utils::Util::ActionDelay(
        [close = Ref(&close)] {
            if (close)
                close->TweenScale(Vec3{1}, CloseGrowTime);
        },
        CloseDelay);

    for (const Ref<Graphic>& title : titleObjects) {
        title->GetObject().TweenScale(Vec3{TitleStartScale}, 0);
        title->GetObject().TweenScale(Vec3{1}, TitlePopTime).SetEase(Ease::OutBack);
    }
    adsSpinner->Restart();
    AdsUtility::SetMrecVisibility(true);
    AdsUtility::SetBannerVisibility(false);
    Panel::Show();
}

void WinPanel::Hide()
{
    if (std::exchange(_closed, true))
        return;
    // The offer makes its choice even when the spinner has paid for this win.
    const bool offer = skinAlertPanel && skinAlertPanel->CheckToShow();
    // If the spinner paid at level 7 and the level is still 7, the chosen skin is not shown. Just
    // one branch moves the game on from here: the offer does so itself, in its own Hide.
    if (offer && _earnRewardAtLevelId != game_CurrentLevelId.Get())
        skinAlertPanel->Show();
    else
        Managers::GameManager::Instance->NextLevelOrShowPopUp();
    AdsUtility::SetMrecVisibility(false);
    AdsUtility::SetBannerVisibility(true);
    Panel::Hide();
}

void WinPanel::EarnDefaultCoins()
{
    // The coins are added before Hide is reached, so its own guard would come too late to stop a
    // second press from paying again.
    if (_closed)
        return;
    Managers::SoundManager::Instance->PlayClickSound(true);
    AddCoins(Constants::DefaultAdsSpinCoins);
    Hide();
}

void WinPanel::EarnRewardByAds()
{
    // The sum is read when the reward arrives, not now, so the spinner is stopped before the
    // advertisement is asked for.
    adsSpinner->SetDisable();
    earnRewardButton->interactable = false;
    // Set before the request, so that even a reward given during the call finds it.
    _rewardPending = true;
    AdsUtility::ShowRewardedAds("earn_coins", [panel = Ref(this)] {
        if (panel)
            panel->DoEarnRewardByAds();
    });
}

void WinPanel::DoEarnRewardByAds()
{
    // The callback and the reward event both lead here. Whichever comes first clears the flag and
    // pays, and the other returns.
    if (!std::exchange(_rewardPending, false))
        return;
    AddCoins(adsSpinner->GetCoinReward());
    // Has to be noted before Hide, which compares it with the current level to decide on the skin
    // offer.
    _earnRewardAtLevelId = game_CurrentLevelId.Get();
    Hide();
}

void WinPanel::OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult)
{
    if (adResult.placement == "earn_coins")
        DoEarnRewardByAds();
}

void WinPanel::OnCreate()
{
    // The spinner is not a described field but is looked up here, which is why CheckSpinner tests
    // for it after loading.
    adsSpinner = GetObject().GetComponentBelow<Ui::AdsSpinner>(Search::IncludeInactive);
    closeButton->onClick.Add(*this, [this] { EarnDefaultCoins(); });
    earnRewardButton->onClick.Add(*this, [this] { EarnRewardByAds(); });
}

void WinPanel::CheckSpinner() const
{
    ExpectContent(GetObject().GetComponentBelow<Ui::AdsSpinner>(Search::IncludeInactive) != nullptr,
                  "an AdsSpinner below the WinPanel");
}

// Compares with the limit less the gain, because the sum itself could overflow. With a 32-bit int,
// a balance of 2147483600 and a gain of 100 exceed 2147483547, so the balance becomes 2147483647.
// The gain must not be negative, or the subtraction would overflow. The balance is set before the
// events are raised.
void WinPanel::AddCoins(int coins)
{
    // A balance edited into the save must not wrap round to a debt.
    game_Coins.Set(game_Coins.Get() > std::numeric_limits<int>::max() - coins ? std::numeric_limits<int>::max()
                                                                              : game_Coins.Get() + coins);
    event_SaveData->Raise();
    event_CoinsChange->Raise();
}

} // namespace Panels
