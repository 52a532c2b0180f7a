#pragma once

#include "Engine/Scene/Variable.h"
#include "Engine/Timing/Task.h"
#include "Scripts/Managers/SoundData.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"
#include "Scripts/SO/Events/Game Events/FinishLevelGameEvent.h"
#include "Scripts/SO/Events/Game Events/StartLevelGameEvent.h"
#include "Scripts/Ui/LevelTransfer.h"

#include <optional>

namespace Managers {

/// The cycle of an attempt: set up, play, win or lose, and then retry, revive or move on.
class GameManager final : public Engine::Component {
public:
    static inline Engine::Ref<GameManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<GameManager>& schema);

    /// Starts the attempt, once.
    void Play();
    /// Ends the attempt if every enemy is dead.
    void CheckWinOrLose();
    /// The first of these two ends the attempt. The other is then ignored.
    void Win();
    void Lose();

    /// Builds the attempt again from the level's content, after an interstitial from the configured level on.
    void Retry();
    /// Goes on with a lost attempt, with a new hero.
    void Revive();
    /// After a win: the rating dialog at its levels, or an interstitial from the configured level on, then the next.
    void NextLevelOrShowPopUp();
    /// Moves to the preloaded level behind the transition overlay.
    void NextLevel();
    /// A new attempt that has not started, with no losses behind it.
    void ResetFlags();

    /// The event-driven ad manager's answers: an interstitial of "next_level" or "retry" that was shown, or could
    /// not be, lets the flow go on; a rewarded one of "revive" revives.
    void OnEventInterstitialAdsResponse(const Kwelo::Ads::AdResult& adResult);
    void OnEventInterstitialAdsUnavailableResponse(const std::string& placement);
    void OnEventRewardedAdsSuccessResponse(const Kwelo::Ads::AdResult& adResult);

    bool startLevel = false;  ///< The attempt has been started. A revive clears it.
    bool finishLevel = false; ///< The attempt has been won or lost.

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    Engine::Task SetUp();
    Engine::Task SetUpLevel(bool loadFromTemporary);
    void DoRetry();
    /// The whole seconds played, or none when the attempt had already ended.
    std::optional<int> Finish(bool isWin);
    void ShowResult(Sfx sound, const char* panelName) const;
    /// Whether the rating is asked for as the win screen closes.
    bool WillAskForRating() const;
    /// The win screen, and the one that may follow it, are drawn ahead.
    void PrepareWinScreens() const;

    Engine::Ref<Ui::LevelTransfer> levelTransfer;
    Engine::IntReference game_CurrentLevelId;
    Engine::IntReference var_LoseCount;
    Engine::BoolReference game_Rated;
    Engine::BoolReference var_RunFromLoading;
    Engine::GameEvent* event_SaveData = nullptr;
    Engine::StringGameEvent* event_PanelShow = nullptr;
    Engine::StringGameEvent* event_PanelHide = nullptr;
    Engine::StringGameEvent* event_PanelActive = nullptr;
    Kwelo::StartLevelGameEvent* event_StartLevel = nullptr;
    Kwelo::FinishLevelGameEvent* event_FinishLevel = nullptr;
    Engine::GameEvent* event_ReviveLevel = nullptr;
    Engine::GameEvent* event_LoadingPanelShow = nullptr;
    Engine::GameEvent* event_LoadingPanelHide = nullptr;

    bool _isWin = false;          ///< How the attempt ended, while `finishLevel` is set.
    bool _allowShowRateUs = true; ///< The rating has not been asked for in this run.
};

} // namespace Managers
