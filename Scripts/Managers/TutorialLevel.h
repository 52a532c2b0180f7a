#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Managers/Level.h"
#include "Scripts/Panels/TutorialPanel.h"

#include <vector>

namespace Managers {

/// What the two tutorial levels share: the HUD stays off, and a hand shows how to aim, after the video card if its
/// video is ready. A tutorial is won and lost like any other level.
///
/// Every hint and the card belong to the attempt that showed them: when it is won or lost they go, and what waited
/// to show or hide them stops, so that nothing lies over the result screens or reaches into the next attempt.
class TutorialLevel : public Level {
public:
    static void Describe(Engine::Schema<TutorialLevel>& schema);

    void Play() override;

protected:
    void OnCreate() override;

    /// The hints that show once the level is there. The hand goes as soon as the player holds an aim.
    virtual void ShowAimHints() { handTutorial->SetActive(true); }
    /// Once the first enemy is dead, before the card goes.
    virtual void EndCardHints() {}
    /// Every hint off, at the end of an attempt.
    virtual void HideHints();
    /// Runs until the attempt ends, or the level is replaced.
    Engine::RoutineHandle StartForAttempt(Engine::Routine routine);

    Engine::Ref<Panels::TutorialPanel> tutPanel;
    Engine::StringGameEvent* event_PanelInactive = nullptr;
    Engine::Ref<Engine::Object> handTutorial;
    Engine::Ref<Characters::Enemy> _enemy;

private:
    Engine::Routine DoHints();
    Engine::Routine DoCard();
    Engine::Routine DoEndOfAttempts();
    void EndAttempt();

    std::vector<Engine::RoutineHandle> _attempt; ///< What the attempt under way still waits on.
    Engine::RoutineHandle _watch;
};

} // namespace Managers
