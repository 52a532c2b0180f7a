#include "Scripts/Managers/LoadingManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/SceneLoader.h"
#include "Engine/Platform/Device.h"

using namespace Engine;

namespace Managers {
namespace {

constexpr int FrameRate = 60;
constexpr float TimeAfterOpenAdsReady = 0.5f;
constexpr float TimePerText = 0.2f;
constexpr std::array LoadingTexts{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..", "LOADING."};

} // namespace

void LoadingManager::Describe(Schema<LoadingManager>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Field("bg", &LoadingManager::bg).Required();
    schema.Field("panel", &LoadingManager::panel).Required();
    schema.Field("loadingContainer", &LoadingManager::loadingContainer).Required();
    schema.Field("loadingBar", &LoadingManager::loadingBar).Required();
    schema.Field("loadingText", &LoadingManager::loadingText).Required();
    schema.Field("var_RunFromLoading", &LoadingManager::var_RunFromLoading).Required();
    schema.Field("var_IsFirstSession", &LoadingManager::var_IsFirstSession).Required();
    schema.Field("event_ShowAppOpenAds", &LoadingManager::event_ShowAppOpenAds).Required();
    schema.Operation("SetUpAndLoadMainScene", &LoadingManager::SetUpAndLoadMainScene);
    schema.Operation("OnOpenAdsReady", &LoadingManager::OnOpenAdsReady);
    schema.Operation("ShowPanel", &LoadingManager::ShowPanel);
}

void LoadingManager::SetUpAndLoadMainScene()
{
    var_RunFromLoading.Set(true);
    StartRoutine(LoadScene("Main"));
    _textCycle = StartRoutine(ShowLoadingText());
}

void LoadingManager::ShowPanel(bool value)
{
    Log::Info("LoadingManager: ShowPanel {}", value ? "True" : "False");
    loadingContainer->GetObject().SetActive(false);
    panel->SetActive(value);
    bg->SetActive(value);
    if (!value)
        _textCycle.Stop();
    else if (!_textCycle.IsRunning())
        _textCycle = StartRoutine(ShowLoadingText());
}

void LoadingManager::OnStart()
{
    Device::Get().SetTargetFrameRate(FrameRate);
}

Routine LoadingManager::LoadScene(std::string scene)
{
    SceneLoader::Get().LoadInBackground(std::move(scene));
    loadingBar->fillAmount = 0;

    // A new player sees the game before any advertisement.
    const bool isFirstSession = var_IsFirstSession.Get();
    const RoutineHandle progress =
        StartRoutine(isFirstSession ? FillBar(0, FirstSessionTimeLoader, FirstSessionTimeLoader) : WaitForOpenAds());
    co_await progress;

    loadingBar->fillAmount = 1;
    SceneLoader::Get().AllowActivation();
    co_await Until([] { return SceneLoader::Get().IsDone(); });
    if (!isFirstSession && _isOpenAdsReady)
        event_ShowAppOpenAds->Raise();
}

Routine LoadingManager::FillBar(float from, float until, float fullAt)
{
    for (float elapsed = from; elapsed < until;) {
        elapsed += DeltaTime();
        loadingBar->fillAmount = elapsed / fullAt;
        co_await NextFrame();
    }
}

Routine LoadingManager::WaitForOpenAds()
{
    float elapsed = 0;
    while (elapsed < TimeLoader) {
        elapsed += DeltaTime();
        loadingBar->fillAmount = elapsed / TimeLoader;
        if (_isOpenAdsReady)
            break;
        co_await NextFrame();
    }
    co_await NextFrame();
    if (elapsed < TimeLoader)
        co_await StartRoutine(FillBar(elapsed, elapsed + TimeAfterOpenAdsReady, TimeLoader));
}

Routine LoadingManager::ShowLoadingText()
{
    while (true) {
        for (const char* text : LoadingTexts) {
            loadingText->SetText(text);
            co_await Seconds(TimePerText);
        }
    }
}

} // namespace Managers
