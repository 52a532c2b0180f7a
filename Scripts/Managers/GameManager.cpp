/*
 * Drives an attempt from loading through play to a win or a loss, and then to a retry, a revive or
 * the next level. Play and Finish each let one call through by setting a flag, and ResetFlags or
 * DoRetry clears both flags for the next attempt. LevelManager builds the level and its
 * characters, after which SetUpLevel hands them to the aim, the background and the cameras. A win
 * raises the level id at once, so whatever runs after it already sees the next level's number. The
 * next level is built during the win screen and swapped in by NextLevel.
 */
#include "Scripts/Managers/GameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Input.h"
#include "Scripts/AimController.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/BgManager.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/UiManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/OldMonet/AnalyticsController.h"
#include "Scripts/OldMonet/RemoteConfigController.h"
#include "Scripts/Utils/Util.h"

#include <limits>

using namespace Engine;
using Utils::Util;

namespace Managers {
namespace {

constexpr float WinScreenDelay = 2;
constexpr float ReadAheadDelay = 1; ///< After the win: the next level's file is read halfway through the pause.
constexpr float LoseScreenDelay = 0.2f;
constexpr float TransferHoldTime = 0.9f;
constexpr char TransferDebugKey = 'k';

} // namespace

void GameManager::Describe(Schema<GameManager>& schema)
{
    schema.Field("levelTransfer", &GameManager::levelTransfer).Required();
    schema.Field("game_CurrentLevelId", &GameManager::game_CurrentLevelId).Required();
    schema.Field("var_LoseCount", &GameManager::var_LoseCount).Required();
    schema.Field("game_Rated", &GameManager::game_Rated).Required();
    schema.Field("var_RunFromLoading", &GameManager::var_RunFromLoading).Required();
    schema.Field("event_SaveData", &GameManager::event_SaveData).Required();
    schema.Field("event_PanelShow", &GameManager::event_PanelShow).Required();
    schema.Field("event_PanelHide", &GameManager::event_PanelHide).Required();
    schema.Field("event_PanelActive", &GameManager::event_PanelActive).Required();
    schema.Field("event_StartLevel", &GameManager::event_StartLevel).Required();
    schema.Field("event_FinishLevel", &GameManager::event_FinishLevel).Required();
    schema.Field("event_ReviveLevel", &GameManager::event_ReviveLevel).Required();
    schema.Field("event_LoadingPanelShow", &GameManager::event_LoadingPanelShow).Required();
    schema.Field("event_LoadingPanelHide", &GameManager::event_LoadingPanelHide).Required();
    schema.Operation("CheckWinOrLose", &GameManager::CheckWinOrLose);
    schema.Operation("OnEventInterstitialAdsResponse", &GameManager::OnEventInterstitialAdsResponse);
    schema.Operation("OnEventInterstitialAdsUnavailableResponse",
                     &GameManager::OnEventInterstitialAdsUnavailableResponse);
    schema.Operation("OnEventRewardedAdsSuccessResponse", &GameManager::OnEventRewardedAdsSuccessResponse);
}

void GameManager::Play()
{
    // Later calls return here until the flag is cleared. A revive clears it too, so Play then runs
    // in full again and the played time starts from zero.
    if (std::exchange(startLevel, true))
        return;
    LevelManager& levels = *LevelManager::Instance;
    levels.StartCountPlayedTime();
    TimeManager::Instance->DisableSlowMotion(true);
    event_StartLevel->Raise({.levelId = game_CurrentLevelId.Get(),
                             .enemyCount = int(levels.currentEnemies.size()),
                             .bossLevel = levels.currentLevel->bossLevel});
    AnalyticsController::Instance().LogEventLevelStarted(game_CurrentLevelId.Get());

    // The early return leaves out the aim and the start sound below, since a tutorial decides for
    // itself when aiming begins.
    if (levels.currentLevel->tutorial) {
        levels.currentLevel->Play();
        return;
    }
    AimController::Instance->ActiveAim();
    SoundManager::Instance->PlaySfx(Sfx::Start, 1);
}

void GameManager::CheckWinOrLose()
{
    Log::Info("CheckWinOrLose");
    const Ref<LevelManager> levels = LevelManager::Instance;
    // The check may come while no level or hero is in place, and then decides nothing.
    if (!levels || !levels->currentLevel || !levels->currentHero)
        return;
    // Dead enemies stay in currentEnemies, so its size is the number the attempt began with. With
    // 3 enemies and 2 dead nothing happens; the third death decides.
    if (CharacterManager::Instance->DeadEnemiesCount != int(levels->currentEnemies.size()))
        return;
    if (levels->currentHero->isDead)
        Lose();
    else
        Win();
}

// Finish and the analytics call come before the id is raised, so they report the level that was
// won. After winning level 7 they say 7, while the save and everything below work with 8.
void GameManager::Win()
{
    const std::optional<int> seconds = Finish(true);
    if (!seconds)
        return;
    AnalyticsController::Instance().LogEventLevelCompleted(game_CurrentLevelId.Get(), float(*seconds), true);
    Log::Info("Win");
    AimController::Instance->InActiveAim();
    CameraManager::Instance->SetMainCmCameraTarget(nullptr);
    // At the largest int the id stays as it is, because adding one would overflow.
    if (game_CurrentLevelId.Get() < std::numeric_limits<int>::max())
        game_CurrentLevelId.Set(game_CurrentLevelId.Get() + 1);
    event_SaveData->Raise();
    // Their pictures are made during the pause before the win screen.
    PrepareWinScreens();
    // Reading it takes most of the time that making the next level ready under the win screen takes, in a frame that
    // draws the screen for the first time. Reading draws no random numbers, whose order stays as it was.
    Util::ActionDelay(
        [self = Ref(this)] {
            if (self && LevelManager::Instance)
                LevelManager::Instance->ReadAhead(self->game_CurrentLevelId.Get());
        },
        ReadAheadDelay);
    Util::ActionDelay(
        [self = Ref(this)] {
            // "Main" may have been left in the meantime.
            if (!self)
                return;
            // Builds the level of the raised id and keeps it inactive. NextLevel has nothing to
            // swap in unless this has run first.
            LevelManager::Instance->SetUpTemporary();
            self->levelTransfer->Prepare();
            if (BgManager::Instance)
                BgManager::Instance->Prepare();
            self->ShowResult(Sfx::Win, PanelName::Win);
        },
        WinScreenDelay);
}

void GameManager::Lose()
{
    const std::optional<int> seconds = Finish(false);
    if (!seconds)
        return;
    // Losses add up over retries, since DoRetry clears the two flags without calling ResetFlags. A
    // new level or a revive sets the count back to zero.
    var_LoseCount.Set(var_LoseCount.Get() + 1);
    Log::Info("Lose");
    AimController::Instance->InActiveAim();
    Util::ActionDelay(
        [self = Ref(this)] {
            if (self)
                self->ShowResult(Sfx::Lose, PanelName::Lose);
        },
        LoseScreenDelay);
    AnalyticsController::Instance().LogEventLevelCompleted(game_CurrentLevelId.Get(), float(*seconds), false);
}

// The level id is unchanged by a loss, so the level compared here is the one being replayed.
void GameManager::Retry()
{
    if (game_CurrentLevelId.Get() < RemoteConfigController::minLevelShowAd) {
        DoRetry();
        return;
    }
    // The placement "retry" is also matched by name in OnEventInterstitialAdsUnavailableResponse,
    // so both places must use the same string.
    AdsUtility::ShowInterstitialAds("retry", [self = Ref(this)] {
        if (self)
            self->DoRetry();
    });
}

void GameManager::Revive()
{
    // The reward that pays for it can arrive after the player has chosen to retry.
    if (!finishLevel || _isWin)
        return;
    // This also clears finishLevel through ResetFlags. The check at the end depends on it: with
    // the flag still set, Finish would ignore a win. Enemies already killed stay counted.
    LevelManager::Instance->Revive();
    AimController::Instance->ActiveAim();
    VfxManager::Instance->Clear();
    event_PanelActive->Raise(PanelName::InGame);
    event_PanelHide->Raise(PanelName::Lose);
    event_ReviveLevel->Raise();
    // If the last enemy died after the hero, no kill is left to end the attempt.
    CheckWinOrLose();
}

void GameManager::NextLevelOrShowPopUp()
{
    // Once a run at most, and never again once rated: the dialog then moves the flow on itself.
    if (WillAskForRating()) {
        _allowShowRateUs = false;
        event_PanelShow->Raise(PanelName::RateUs);
        return;
    }
    // The win has already raised the id, so it is the next level that is compared. With a minimum
    // of 5, winning level 4 makes the id 5 and brings the first interstitial.
    if (game_CurrentLevelId.Get() < RemoteConfigController::minLevelShowAd) {
        NextLevel();
        return;
    }
    AdsUtility::ShowInterstitialAds("next_level", [self = Ref(this)] {
        if (self)
            self->NextLevel();
    });
}

// Both callers ask after the win has raised the id, so showRateLevels is matched against the level
// to come, not the one just won.
bool GameManager::WillAskForRating() const
{
    return _allowShowRateUs && !game_Rated.Get() &&
           std::ranges::count(RemoteConfigController::showRateLevels, game_CurrentLevelId.Get()) > 0;
}

// Must run after the id is raised, or it would prepare the panels for the wrong level. It leaves
// _allowShowRateUs alone, so the answer is the same when the win screen closes.
void GameManager::PrepareWinScreens() const
{
    if (!UiManager::Instance)
        return;
    UiManager::Instance->PreparePanel(PanelName::Win);
    // The offer of a skin comes in place of the rating; which skin it shows is chosen only as it opens.
    if (std::ranges::count(Constants::ShowSkinAlertLevels, game_CurrentLevelId.Get()) > 0)
        UiManager::Instance->PreparePanel(PanelName::SkinAlert);
    else if (WillAskForRating())
        UiManager::Instance->PreparePanel(PanelName::RateUs);
}

void GameManager::NextLevel()
{
    // The main view is switched on without a blend before the swap, and SetUpLevel ends by cutting
    // to the new hero's view. Passing true takes the level that the win has prepared instead of
    // loading one.
    levelTransfer->Play(TransferHoldTime, [self = Ref(this)] {
        CameraManager::Instance->EnableMainCmCamera(0);
        self->SetUpLevel(true);
        self->event_PanelShow->Raise(PanelName::InGame);
        self->event_PanelShow->Raise(PanelName::Home);
    });
}

// LevelManager calls this whenever a level becomes the current one and after each revive.
void GameManager::ResetFlags()
{
    startLevel = finishLevel = false;
    var_LoseCount.Set(0);
}

void GameManager::OnEventInterstitialAdsResponse(const Kwelo::Ads::AdResult& adResult)
{
    // An interstitial that was shown continues just as one that could not be. A result without a
    // placement cannot be matched to a step and is dropped.
    if (adResult.placement)
        OnEventInterstitialAdsUnavailableResponse(*adResult.placement);
}

void GameManager::OnEventInterstitialAdsUnavailableResponse(const std::string& placement)
{
    if (placement == "next_level")
        NextLevel();
    else if (placement == "retry")
        DoRetry();
}

void GameManager::OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult)
{
    // A result without a placement compares unequal to the string and is ignored.
    if (adResult.placement == "revive")
        Revive();
}

void GameManager::OnStart()
{
    if (!var_RunFromLoading.Get())
        return;
    // The request is used up here, so a later start sets the level up only if the flag is set
    // again.
    var_RunFromLoading.Set(false);
    SetUp();
}

void GameManager::OnUpdate()
{
    if (Input::Get().KeyWentDown(TransferDebugKey))
        levelTransfer->Play(TransferHoldTime, {});
}

Task GameManager::SetUp()
{
    event_LoadingPanelShow->Raise();
    // The loading panel stays until the level is loaded and the cameras have its hero.
    co_await SetUpLevel(false);
    event_LoadingPanelHide->Raise();
    AdsUtility::SetBannerVisibility(true);
    AdsUtility::SetMrecVisibility(false);
}

Task GameManager::SetUpLevel(bool loadFromTemporary)
{
    // Kills of the level before must not count towards the new one, whose enemies are compared
    // with this number.
    CharacterManager::Instance->DeadEnemiesCount = 0;
    if (loadFromTemporary)
        LevelManager::Instance->ConvertTemporaryLevelToCurrentLevel();
    else
        LevelManager::Instance->SetUp(game_CurrentLevelId.Get());
    // The current level and its hero are read below, and a level loaded from its file has them
    // only after some frames. A converted one sets the flag itself.
    co_await Until([] { return LevelManager::Instance->levelLoaded; });

    const LevelManager& levels = *LevelManager::Instance;
    CameraManager& cameras = *CameraManager::Instance;
    BgManager::Instance->SetBackground();
    AimController::Instance->SetHero(*levels.currentHero);
    cameras.SetConfider(*levels.currentLevel->confider);
    cameras.SetMainCmCameraTarget(&WeaponManager::Instance->GetCurrentHeroWeapon());
    cameras.SetHeroCmCameras(*levels.currentHero);
    // A time of 0 cuts to the hero instead of blending from where the last level was seen.
    cameras.EnableHeroCmCamera(0);
}

// Nothing is loaded here: the level stays and only its played content is cloned anew, so no wait
// is needed. The old hero is destroyed in Retry, which is why the aim and camera are turned to the
// new one last.
void GameManager::DoRetry()
{
    startLevel = finishLevel = false;
    event_PanelShow->Raise(PanelName::Home);
    event_PanelShow->Raise(PanelName::InGame);
    VfxManager::Instance->Clear();
    TimeManager::Instance->DisableSlowMotion(true);
    CharacterManager::Instance->DeadEnemiesCount = 0;
    LevelManager::Instance->Retry();
    LevelManager::Instance->TurnToNewHero();
}

// When the hero and the last enemy die together, the first report sets the outcome and the second
// gets nullopt, leaving _isWin untouched. Seconds are cut, not rounded: 12.9 becomes 12.
std::optional<int> GameManager::Finish(bool isWin)
{
    if (std::exchange(finishLevel, true))
        return std::nullopt;
    _isWin = isWin;
    const int seconds = int(LevelManager::Instance->GetPlayedTime());
    event_FinishLevel->Raise({.levelId = game_CurrentLevelId.Get(), .isWin = isWin, .timePlayed = seconds});
    return seconds;
}

void GameManager::ShowResult(Sfx sound, const char* panelName) const
{
    SoundManager::Instance->PlaySfx(sound, 1);
    event_PanelHide->Raise(PanelName::InGame);
    event_PanelShow->Raise(panelName);
}

} // namespace Managers
