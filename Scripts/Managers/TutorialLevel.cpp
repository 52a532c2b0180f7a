/*
 * Runs the hints of a tutorial as routines that belong to one attempt. Play clears the last
 * attempt, then starts either the card, which runs the hints in its turn, or the hints alone. A
 * separate watch routine outlives the attempts and clears up whenever the level is finished.
 */
#include "Scripts/Managers/TutorialLevel.h"

#include "Engine/Loading/Schema.h"
#include "Scripts/AimController.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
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
    // A retry starts afresh, whatever the last attempt left waiting.
    EndAttempt();
    // Play runs again on a retry, and one watch is enough for all attempts.
    if (!_watch.IsRunning())
        _watch = StartRoutine(DoEndOfAttempts());

    event_PanelInactive->Raise(PanelName::InGame);
    if (tutPanel->ready()) {
        StartForAttempt(DoCard());
        return;
    }
    StartForAttempt(DoHints());
    AimController::Instance->ActiveAim();
}

void TutorialLevel::HideHints()
{
    handTutorial->SetActive(false);
    EndCardHints();
}

RoutineHandle TutorialLevel::StartForAttempt(Routine routine)
{
    // Finished routines are dropped first, so the list stays short. If the card still waits but
    // its hints are done, adding a third routine leaves two handles.
    std::erase_if(_attempt, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return _attempt.emplace_back(StartRoutine(std::move(routine)));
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
    // The wait below tests this copy, which lives as long as the routine does. An enemy that is
    // gone counts as dead, and so does a level without enemies.
    const Ref<Characters::Enemy> enemy = _enemy;
    tutPanel->Show();
    co_await Until([this] { return tutPanel->moving; });
    // Started through StartForAttempt, not awaited directly, so that EndAttempt can stop the hints
    // as well as the card.
    co_await StartForAttempt(DoHints());
    co_await Until([&enemy] { return !enemy || enemy->isDead; });
    EndCardHints();
    tutPanel->Hide();
}

Routine TutorialLevel::DoEndOfAttempts()
{
    // A revive goes on with the level, and its attempt ends in its turn.
    while (true) {
        co_await Until([] { return GameManager::Instance->finishLevel; });
        EndAttempt();
        // Waits for the flag to drop before looking for the next end. Without this the loop would
        // end the same attempt over and over.
        co_await Until([] { return !GameManager::Instance->finishLevel; });
    }
}

void TutorialLevel::EndAttempt()
{
    // The watch is not in this list, which lets it call EndAttempt without stopping itself.
    for (const RoutineHandle& routine : _attempt)
        routine.Stop();
    _attempt.clear();
    HideHints();
    if (tutPanel->GetObject().IsActiveSelf())
        tutPanel->Hide();
}

} // namespace Managers
