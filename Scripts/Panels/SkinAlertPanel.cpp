/*
 * Offers one locked skin after certain wins and moves the game on when the offer ends. CheckToShow
 * has to run before Show, because it picks the id in _skinId that Show displays. The claim control
 * asks for a rewarded advertisement, and both its callback and the reward event end in UnlockSkin,
 * which then calls Hide. There _closed lets the game move on once for each showing. Pictures are
 * tied to skins by name, which is the skin's id written in decimal.
 */
#include "Scripts/Panels/SkinAlertPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/Utils/Util.h"

#include <fmt/format.h>

#include <charconv>

using namespace Engine;

namespace Panels {
namespace {

constexpr float PopTime = 0.3f;
constexpr float TitleDelay = 0.3f;
constexpr float TitleStartScale = 3;
constexpr float CloseTextDelay = 2; ///< The player sees the offer before the way past it.
constexpr float CloseTextFadeTime = 0.3f;

// Accepts a name only when the whole of it is a number: "12" gives 12, while "12a" stops before
// its end and gives nothing. A number too large for an int gives nothing either.
std::optional<int> ParseId(const std::string& name)
{
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return id;
}

} // namespace

void SkinAlertPanel::Describe(Schema<SkinAlertPanel>& schema)
{
    schema.Field("showSfx", &SkinAlertPanel::showSfx);
    schema.Field("claimButton", &SkinAlertPanel::claimButton).Required();
    schema.Field("closeText", &SkinAlertPanel::closeText).Required();
    schema.Field("skinImages", &SkinAlertPanel::skinImages);
    schema.Field("titleImage", &SkinAlertPanel::titleImage).Required();
    schema.Field("game_CurrentLevelId", &SkinAlertPanel::game_CurrentLevelId).Required();
    schema.Field("game_CurrentSkinId", &SkinAlertPanel::game_CurrentSkinId).Required();
    schema.Field("event_SaveData", &SkinAlertPanel::event_SaveData).Required();
    schema.Operation("ClaimSkinByAds", &SkinAlertPanel::ClaimSkinByAds);
    schema.Operation("OnEventRewardedAdsSuccessResponse", &SkinAlertPanel::OnEventRewardedAdsSuccessResponse);
    schema.AfterLoad(&SkinAlertPanel::CheckSkinImages);
}

// Picks among the locked skins that have a picture here, leaving out the last one picked. With 3
// and 5 locked and 3 picked last, it picks 5; with only 5 locked and 5 picked last, it offers
// nothing. A true result has already replaced _skinId and _prevSkinId, whether or not Show
// follows.
bool SkinAlertPanel::CheckToShow()
{
    if (std::ranges::find(Constants::ShowSkinAlertLevels, game_CurrentLevelId.Get()) ==
        Constants::ShowSkinAlertLevels.end())
        return false;
    const std::vector<int>& offerable = GetSkinIds();
    std::vector<int> candidates;
    for (const HeroSkins::HeroSkin* skin : Managers::CharacterManager::Instance->GetHeroLockedSkins()) {
        if (skin->id != _prevSkinId && std::ranges::find(offerable, skin->id) != offerable.end())
            candidates.push_back(skin->id);
    }
    if (candidates.empty())
        return false;
    _skinId = _prevSkinId = Random::Get().Pick(candidates);
    Log::Info("SetSkinAlert {}", _skinId);
    return true;
}

void SkinAlertPanel::Show()
{
    if (showSfx)
        Managers::SoundManager::Instance->PlaySfx(showSfx, 1);
    // This has to come before the search for the picture, since Hide does nothing while _closed is
    // true and the game would then stay where it is.
    _closed = false;
    const std::string wanted = std::to_string(_skinId);
    const auto shown =
        std::ranges::find_if(skinImages, [&](const Ref<Object>& image) { return image && image->GetName() == wanted; });
    // Without a picture there is nothing to offer, so the panel passes straight to what follows
    // the win.
    if (shown == skinImages.end()) {
        Hide();
        return;
    }
    SetSkinAlert();
    ShowTitleAnim();
    closeText->color.a = 0;
    Utils::Util::ActionDelay(
        [text = closeText] {
            if (text)
                text->TweenAlpha(1, CloseTextFadeTime);
        },
        CloseTextDelay);
    Panel::Show();
}

void SkinAlertPanel::Hide()
{
    // Sets the flag and reads its old value in one step, so a reward that comes after the player
    // has closed the offer does not move the game on a second time.
    if (std::exchange(_closed, true))
        return;
    Managers::GameManager::Instance->NextLevelOrShowPopUp();
    Panel::Hide();
}

void SkinAlertPanel::ClaimSkinByAds()
{
    if (_closed)
        return;
    // The id is copied because _skinId may hold a later offer by the time the reward arrives.
    const int skinId = _skinId;
    AdsUtility::ShowRewardedAds(fmt::format("skin_alert_{}", skinId), [panel = Ref(this), skinId] {
        if (panel)
            panel->UnlockSkin(skinId);
    });
}

// The skin is unlocked and put on before the save event is raised, so its listeners find both
// changes made. Hide comes last and has no effect if the offer is already closed.
void SkinAlertPanel::UnlockSkin(int skinId)
{
    Managers::CharacterManager::Instance->UnlockHeroSkin(skinId);
    game_CurrentSkinId.Set(skinId);
    event_SaveData->Raise();
    Hide();
}

void SkinAlertPanel::OnCreate()
{
    claimButton->onClick.Add(*this, [this] { ClaimSkinByAds(); });
}

// Relies on Show having found a picture of this name, as the result of the search is used without
// a test. The scale goes to 0 before it grows to 1, so a picture offered earlier pops in afresh.
void SkinAlertPanel::SetSkinAlert()
{
    const std::string wanted = std::to_string(_skinId);
    for (const Ref<Object>& image : skinImages)
        image->SetActive(image->GetName() == wanted);
    const auto shown = std::ranges::find(skinImages, wanted, [](const Ref<Object>& image) { return image->GetName(); });
    (*shown)->TweenScale(Vec3{0}, 0);
    (*shown)->TweenScale(Vec3{1}, PopTime).SetEase(Ease::InOutBack);
}

// Show does not wait for this task. The title stays hidden for 0.3 s, then shrinks from three
// times its size while it fades in, and rests at about 0.6 s.
Task SkinAlertPanel::ShowTitleAnim()
{
    titleImage->GetObject().SetActive(false);
    co_await Seconds(TitleDelay);
    // The title is tested again because it may have gone during the wait.
    if (!titleImage)
        co_return;
    titleImage->GetObject().SetActive(true);
    titleImage->GetObject().TweenScale(Vec3{TitleStartScale}, 0);
    titleImage->GetObject().TweenScale(Vec3{1}, PopTime).SetEase(Ease::InOutBack);
    titleImage->TweenAlpha(0, 0);
    titleImage->TweenAlpha(1, PopTime).SetEase(Ease::InOutBack);
}

// Reads the names once and keeps the result, so pictures added or renamed after the first call are
// not noticed.
const std::vector<int>& SkinAlertPanel::GetSkinIds()
{
    if (!_skinIds) {
        _skinIds.emplace();
        for (const Ref<Object>& image : skinImages)
            _skinIds->push_back(ParseId(image->GetName()).value_or(0));
    }
    return *_skinIds;
}

// Compares pictures and table in both directions. With pictures 1 and 2 and skins 1 and 3, the
// first loop over the ids reports that 3 has no picture, and the last loop that 2 has no skin.
void SkinAlertPanel::CheckSkinImages() const
{
    std::vector<std::string> names;
    for (const Ref<Object>& image : skinImages) {
        ExpectContent(!image || ParseId(image->GetName()).has_value(), "skin images named by a skin's id");
        names.push_back(image ? image->GetName() : "");
    }

    // Where the skin table is loaded with the offer, every skin has its picture and every picture its skin.
    Object* root = &GetObject();
    while (root->GetParent())
        root = root->GetParent();
    const auto* table = root->GetComponentBelow<Managers::CharacterManager>(Search::IncludeInactive);
    if (!table)
        return;
    std::vector<std::string> ids;
    ids.reserve(std::size_t(table->CountHeroSkins()));
    for (int i = 0; i < table->CountHeroSkins(); ++i)
        ids.push_back(std::to_string(table->GetHeroSkinByIndex(i)->id));
    for (const std::string& id : ids)
        ExpectContent(std::ranges::count(names, id) > 0,
                      Choice(fmt::format("a skin image named {}, for skin {}, among skinImages", id, id), names));
    for (const std::string& name : names)
        ExpectContent(std::ranges::count(ids, name) > 0,
                      Choice(fmt::format("skin images only for the skins of the table, not {}", name), ids));
}

void SkinAlertPanel::OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult)
{
    // The match is exact, so the "skin_alert_3" that ClaimSkinByAds would ask for skin 3 does not
    // pass here. This path carries no id of its own and takes the skin now on offer.
    if (adResult.placement == "skin_alert")
        UnlockSkin(_skinId);
}

} // namespace Panels
