#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Label.h"
#include "Scripts/SingletonBehaviour.h"

namespace Managers {

/// Runs the loading screen, and afterwards keeps its backdrop for whatever must cover the game.
class LoadingManager final : public SingletonBehaviour<LoadingManager> {
public:
    static void Describe(Engine::Schema<LoadingManager>& schema);

    /// Once, after the saved record has been loaded.
    void SetUpAndLoadMainScene();
    /// Content may say so while "Main" loads: the bar then stops waiting for an app-open advertisement.
    void OnOpenAdsReady() { _isOpenAdsReady = true; }
    /// Shows or hides the backdrop. Either way the progress bar is gone for good.
    void ShowPanel(bool value);

private:
    static constexpr float FirstSessionTimeLoader = 3;
    static constexpr float TimeLoader = 6; ///< The longest wait for an app-open advertisement.

    void OnStart() override;
    void OnAnalyticsReady();
    void OnRemoteConfigFetched(bool success);

    Engine::Routine LoadScene(std::string scene);
    Engine::Routine ShowLoadingText();

    Engine::Ref<Engine::Object> bg;
    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Image> loadingContainer;
    Engine::Ref<Engine::Image> loadingBar;
    Engine::Ref<Engine::Label> loadingText;
    Engine::BoolReference var_RunFromLoading;
    Engine::BoolReference var_IsFirstSession;
    Engine::GameEvent* event_ShowAppOpenAds = nullptr;

    bool _isOpenAdsReady = false;
    Engine::RoutineHandle _textCycle;
};

} // namespace Managers
