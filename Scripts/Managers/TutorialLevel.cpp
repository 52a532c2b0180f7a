#include "Scripts/Managers/TutorialLevel.h"

#include "Engine/Loading/Schema.h"
#include "Scripts/AimController.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/LevelManager.h"

using namespace Engine;

namespace Managers {

void TutorialLevel::Describe(Schema<TutorialLevel>& schema)
{
    schema.Extends<Level>();
    schema.Field("tutPanel", &TutorialLevel::tutPanel).Required();
    schema.Field("event_PanelInactive", &TutorialLevel::event_PanelInactive).Required();
    schema.Field("handTutorial", &TutorialLevel::handTutorial).Required();
}

void TutorialLevel::OnCreate()
{
    Level::OnCreate();
    bossLevel = false;
    tutorial = true;
}

void TutorialLevel::Play()
{
    event_PanelInactive->Raise(PanelName::InGame);
    if (tutPanel->ready()) {
        StartRoutine(DoCard());
        return;
    }
    StartRoutine(DoHints());
    AimController::Instance->ActiveAim();
}

Routine TutorialLevel::DoHints()
{
    co_await Until([] { return LevelManager::Instance->levelLoaded; });
    ShowAimHints();
    co_await Until([] { return AimController::Instance->IsAiming(); });
    handTutorial->SetActive(false);
}

Routine TutorialLevel::DoCard()
{
    co_await Until([] { return LevelManager::Instance->levelLoaded; });
    const std::vector<Ref<Characters::Enemy>>& enemies = LevelManager::Instance->currentEnemies;
    _enemy = enemies.empty() ? nullptr : enemies.front();
    // A retry replaces the enemy and starts a routine of its own, so this one watches the enemy of its attempt.
    const Ref<Characters::Enemy> enemy = _enemy;
    tutPanel->Show();
    co_await Until([this] { return tutPanel->moving; });
    co_await StartRoutine(DoHints());
    co_await Until([&enemy] { return !enemy || enemy->isDead; });
    if (!enemy)
        co_return;
    EndCardHints();
    tutPanel->Hide();
}

} // namespace Managers
