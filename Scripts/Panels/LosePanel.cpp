/*
 * Offers the ways on after a loss and swaps the banner for the rectangle advertisement while the
 * screen is up. Show picks the controls by the number of losses in a row; the presses go to the
 * GameManager, the revive only by way of a rewarded advertisement.
 */
#include "Scripts/Panels/LosePanel.h"

#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Panels {
namespace {

constexpr int LossesBeforeRevive = 2;
constexpr float TitleStartScale = 0.2f;
constexpr float TitlePopTime = 0.5f;
constexpr float NoThanksDelay = 2;
constexpr float NoThanksFadeTime = 0.3f;

} // namespace

void LosePanel::Describe(Schema<LosePanel>& schema)
{
    schema.Field("titleObjects", &LosePanel::titleObjects);
    schema.Field("retryButton", &LosePanel::retryButton).Required();
    schema.Field("reviveButton", &LosePanel::reviveButton).Required();
    schema.Field("noThanksButton", &LosePanel::noThanksButton).Required();
    schema.Field("var_LoseCount", &LosePanel::var_LoseCount).Required();
    schema.Operation("Retry", &LosePanel::Retry);
    schema.Operation("Revive", &LosePanel::Revive);
    schema.AfterLoad(&LosePanel::CheckNoThanksText);
}

void LosePanel::Show()
{
    for (const Ref<Graphic>& title : titleObjects) {
        // The tween of zero seconds puts the title at 0.2 at once, so that the second one grows
        // from there. OutBack runs a little past full size before it settles.
        title->GetObject().TweenScale(Vec3{TitleStartScale}, 0);
        title->GetObject().TweenScale(Vec3{1}, TitlePopTime).SetEase(Ease::OutBack);
    }

    // The count includes the loss just made: 1 is below 2 and gives the retry, 2 or more gives the
    // revive.
    const bool first = var_LoseCount.Get() < LossesBeforeRevive;
    retryButton->GetObject().SetActive(first);
    reviveButton->GetObject().SetActive(!first);
    noThanksButton->GetObject().SetActive(!first);
    if (!first) {
        // The way out works at once, but is not offered until the player has seen the revive.
        _noThanksText->TweenAlpha(0, 0);
        // The action holds its own reference to the label and tests it, as the label may be gone
        // when the 2 s are over.
        Utils::Util::ActionDelay(
            [text = _noThanksText] {
                if (text)
                    text->TweenAlpha(1, NoThanksFadeTime);
            },
            NoThanksDelay);
    }
    AdsUtility::SetMrecVisibility(true);
    AdsUtility::SetBannerVisibility(false);
    Panel::Show();
}

void LosePanel::Retry()
{
    Managers::GameManager::Instance->Retry();
    Hide();
}

void LosePanel::Hide()
{
    AdsUtility::SetMrecVisibility(false);
    AdsUtility::SetBannerVisibility(true);
    Panel::Hide();
}

void LosePanel::Revive()
{
    // The screen does not hide itself here, so a player who gets no reward still has its controls.
    AdsUtility::ShowRewardedAds("revive", [] { Managers::GameManager::Instance->Revive(); });
}

void LosePanel::OnCreate()
{
    _noThanksText = noThanksButton->GetObject().GetComponent<Label>();
    retryButton->onClick.Add(*this, [this] { Retry(); });
    noThanksButton->onClick.Add(*this, [this] { Retry(); });
    reviveButton->onClick.Add(*this, [this] { Revive(); });
}

void LosePanel::CheckNoThanksText() const
{
    ExpectContent(noThanksButton->GetObject().GetComponent<Label>() != nullptr, "a Label on the \"noThanksButton\"");
}

} // namespace Panels
