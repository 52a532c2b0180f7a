/*
 * Starts the ad, analytics and remote-config services, and fills the loading bar while the main
 * scene loads behind it. OnStart wires up the services. SetUpAndLoadMainScene, called from
 * outside, starts two routines side by side, one for the bar and the scene and one for the text.
 * `_isOpenAdsReady` ends the bar's wait early and decides whether the app-open event is raised at
 * the end. `_textCycle` lets ShowPanel stop the text and start it again.
 */
#include "Scripts/Managers/LoadingManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/SceneLoader.h"
#include "Engine/Platform/Device.h"
#include "Scripts/OldMonet/AdsEventManager.h"
#include "Scripts/OldMonet/AdsUtility.h"
#include "Scripts/OldMonet/AnalyticsController.h"
#include "Scripts/OldMonet/MediationAdsManager.h"
#include "Scripts/OldMonet/RemoteConfigController.h"
#include "Services/Providers.h"

using namespace Engine;

namespace Managers {
namespace {

constexpr int FrameRate = 60;
constexpr float TimeAfterOpenAdsReady = 0.5f;
constexpr float TimePerText = 0.2f;
// One round lasts 6 × 0.2 = 1.2 seconds. It ends on one dot, so that it runs on into the bare word
// without showing a text twice in a row.
constexpr std::array LoadingTexts{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..", "LOADING."};

} // namespace

// The quoted names are the ones that content uses, so renaming one here means changing the content
// with it.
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
    // Set before the load begins, so that whatever reads it in the new scene finds it true.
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
    // A text routine that still runs is kept, since a second one would write to the same label in
    // between.
    if (!value)
        _textCycle.Stop();
    else if (!_textCycle.IsRunning())
        _textCycle = StartRoutine(ShowLoadingText());
}

void LoadingManager::OnStart()
{
    Device::Get().SetTargetFrameRate(FrameRate);
    MediationAdsManager::Instance().Initialize();

    AnalyticsController& analytics = AnalyticsController::Instance();
    if (analytics.IsReady()) {
        OnAnalyticsReady();
    } else {
        // The manager may be gone when the event comes, so the reference is tested at the time of
        // the call.
        analytics.OnAnalyticsReady.Subscribe([self = Ref(this)] {
            if (self)
                self->OnAnalyticsReady();
        });
    }

    // For the whole run: an app-open advertisement shown on a return to the game is covered just the same.
    AdsEventManager::OnAppOpenAdReadyToShow.Subscribe([self = Ref(this)] {
        if (self)
            self->ShowPanel(true);
    });
    AdsEventManager::OnAppOpenAdClosed.Subscribe([self = Ref(this)] {
        if (self)
            self->ShowPanel(false);
    });
    AdsUtility::SetBannerVisibility(false);
    AdsUtility::SetMrecVisibility(false);
}

void LoadingManager::OnAnalyticsReady()
{
    RemoteConfigController& remoteConfig = RemoteConfigController::Instance();
    // Assigned before Initialize, so that a fetch that completes at once still finds its handler.
    remoteConfig.OnFetchCompleted = [self = Ref(this)](bool success) {
        if (self)
            self->OnRemoteConfigFetched(success);
    };
    remoteConfig.Initialize();
    AnalyticsController::Instance().SetUserId(Services::GetInstallationId());
}

// Loading does not depend on the fetch: LoadScene neither waits for it nor reads its result.
void LoadingManager::OnRemoteConfigFetched(bool /*success*/) {}

Routine LoadingManager::LoadScene(std::string scene)
{
    SceneLoader& loader = SceneLoader::Get();
    loader.LoadInBackground(std::move(scene));
    loadingBar->fillAmount = 0;
    float elapsed = 0;

    // A new player sees the game before any advertisement.
    if (var_IsFirstSession.Get()) {
        while (elapsed < FirstSessionTimeLoader) {
            elapsed += DeltaTime();
            // The last step can overshoot, for example 3.01 / 3, which is why the bar is set to
            // exactly 1 after the loop.
            loadingBar->fillAmount = elapsed / FirstSessionTimeLoader;
            co_await NextFrame();
        }
        loadingBar->fillAmount = 1;
        loader.AllowActivation();
        co_await Until([] { return SceneLoader::Get().IsDone(); });
        co_return;
    }

    while (elapsed < TimeLoader) {
        elapsed += DeltaTime();
        loadingBar->fillAmount = elapsed / TimeLoader;
        // OnOpenAdsReady can set the flag between frames, or even before the load; the poll
        // further down sets the same flag.
        if (_isOpenAdsReady)
            break;
        co_await NextFrame();
        if (AdsUtility::IsAppOpenReady()) {
            Log::Info("Open ads in LoadingManager is ready");
            _isOpenAdsReady = true;
            break;
        }
    }
    co_await NextFrame();
    // An advertisement that is ready early still lets the player see the bar move on for a moment.
    if (elapsed < TimeLoader) {
        // With an advertisement ready at 2 seconds the bar creeps from 2/6 to about 2.5/6, then
        // jumps to full.
        for (float shown = elapsed; shown < elapsed + TimeAfterOpenAdsReady;) {
            shown += DeltaTime();
            loadingBar->fillAmount = shown / TimeLoader;
            co_await NextFrame();
        }
    }
    loadingBar->fillAmount = 1;
    loader.AllowActivation();
    co_await Until([] { return SceneLoader::Get().IsDone(); });
    // Raised only once the new scene is in. The flag is read afresh, so an OnOpenAdsReady that
    // came after the wait ran out still counts.
    if (_isOpenAdsReady)
        event_ShowAppOpenAds->Raise();
    co_await NextFrame();
}

// Has no end of its own: it runs until ShowPanel(false) stops it through `_textCycle`.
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
