/*
 * Takes a star rating and moves the level flow on afterwards. Choosing a star swaps the close
 * control for the rate control. A low rating is recorded on the spot, while a high one starts a
 * routine that waits for the store's review and records the rating only if that succeeds. Closing
 * and rating share one flag, cleared by Show, so a showing is answered once.
 */
#include "Scripts/Panels/RateUsPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Loading/FieldReader.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/OldMonet/MediationAdsManager.h"

using namespace Engine;
using Services::ReviewErrorCode;

namespace Panels {
namespace {

constexpr int StarCount = 5;
constexpr int StoreReviewStars = 4; ///< From this many stars on, the player is sent to the store.

} // namespace

void RateUsPanel::Describe(Schema<RateUsPanel>& schema)
{
    schema.Field("starButtons", &RateUsPanel::starButtons);
    schema.Field("rateButton", &RateUsPanel::rateButton).Required();
    schema.Field("closeButton", &RateUsPanel::closeButton).Required();
    schema.Field("game_Rated", &RateUsPanel::game_Rated).Required();
    schema.Field("event_SaveData", &RateUsPanel::event_SaveData).Required();
    schema.Operation("SetStars", &RateUsPanel::SetStars);
    schema.Operation("SendRating", &RateUsPanel::SendRating);
    schema.AfterLoad(&RateUsPanel::CheckStars);
}

void RateUsPanel::Show()
{
    _answered = false;
    closeButton->GetObject().SetActive(true);
    rateButton->GetObject().SetActive(false);
    Panel::Show();
}

void RateUsPanel::SetStars(int stars)
{
    // Stars are lit up to the chosen one: a 3 lights the first, second and third and darkens the
    // other two.
    _stars = stars;
    for (const Ref<Ui::StarButton>& button : starButtons)
        button->SetEnable(stars >= button->star);
    // Zero comes from OnCreate and means that nothing is chosen, so the two controls keep their
    // state.
    if (stars != 0) {
        rateButton->GetObject().SetActive(true);
        closeButton->GetObject().SetActive(false);
    }
}

void RateUsPanel::SendRating()
{
    // Only the first press of a showing counts: a second one while the store is being asked must neither rate again
    // nor move the level flow on again.
    if (std::exchange(_answered, true))
        return;
    Log::Info("Send {} stars", _stars);
    if (_stars >= StoreReviewStars) {
        StartRoutine(Review());
        return;
    }
    // The flag is set before the event is raised, so that a save made in answer to it already
    // holds the rating.
    game_Rated.Set(true);
    event_SaveData->Raise();
    Hide();
    Managers::GameManager::Instance->NextLevelOrShowPopUp();
}

void RateUsPanel::OnCreate()
{
    for (std::size_t k = 0; k < starButtons.size(); ++k) {
        Ui::StarButton& star = *starButtons[k];
        // The number comes from the place in the list, 1 for the first button, so the list must
        // run from the first star to the last. The press handler captures that number by value.
        star.star = int(k) + 1;
        star.SetEnable(false);
        star.GetObject().GetComponent<Button>()->onClick.Add(*this, [this, stars = star.star] { SetStars(stars); });
    }
    SetStars(0);
    _reviewManager = Services::StoreReview::Make();
    rateButton->onClick.Add(*this, [this] {
        Managers::SoundManager::Instance->PlayClickSound(true);
        SendRating();
    });
    closeButton->onClick.Add(*this, [this] { Close(); });
}

void RateUsPanel::CheckStars() const
{
    ExpectContent(starButtons.size() == StarCount, fmt::format("{} stars in \"starButtons\"", StarCount));
}

void RateUsPanel::Close()
{
    // Shares the flag with SendRating, so a close cannot move the flow on while a review is still
    // running.
    if (std::exchange(_answered, true))
        return;
    GiveUp();
}

void RateUsPanel::GiveUp()
{
    // Leaves game_Rated as it is, which sets a close or a failed review apart from a rating.
    Hide();
    Managers::GameManager::Instance->NextLevelOrShowPopUp();
}

Routine RateUsPanel::Review()
{
    // Nothing may open over the store's review: app-open advertisements stay away for the next 5 s of game time.
    MediationAdsManager& ads = MediationAdsManager::Instance();
    ads.BlockAppOpenAds();
    ads.UnlockAppOpenAds();

    // The routine keeps the shared pointer as a local, so the request stays alive while the
    // condition looks at it through a plain pointer. The launch below works the same way.
    const std::shared_ptr<const Services::ReviewRequest> request = _reviewManager->RequestReviewFlow();
    co_await Until([request = request.get()] { return request->isDone; });
    if (request->error != ReviewErrorCode::NoError) {
        Log::Error("{}", Services::GetName(request->error));
        GiveUp();
        co_return;
    }

    _playReviewInfo = request->reviewInfo;
    const std::shared_ptr<const Services::ReviewOperation> launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await Until([launch = launch.get()] { return launch->isDone; });
    // Dropped before the error is looked at, so that neither outcome leaves it behind.
    _playReviewInfo.reset();
    if (launch->error != ReviewErrorCode::NoError) {
        Log::Error("{}", Services::GetName(launch->error));
        GiveUp();
        co_return;
    }

    Log::Info("Rated");
    // Reached only when both steps of the review went without an error. From here the flow goes
    // straight to NextLevel, not through the choice between a level and a popup.
    game_Rated.Set(true);
    event_SaveData->Raise();
    Hide();
    Managers::GameManager::Instance->NextLevel();
    co_await NextFrame();
}

} // namespace Panels
