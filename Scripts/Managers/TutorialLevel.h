#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Managers/Level.h"
#include "Scripts/Panels/TutorialPanel.h"

namespace Managers {

/// What the two tutorial levels share: the HUD stays off, and a hand shows how to aim, after the video card if its
/// video is ready. A tutorial is won and lost like any other level.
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

    Engine::Ref<Panels::TutorialPanel> tutPanel;
    Engine::StringGameEvent* event_PanelInactive = nullptr;
    Engine::Ref<Engine::Object> handTutorial;
    Engine::Ref<Characters::Enemy> _enemy;

private:
    Engine::Routine DoHints();
    Engine::Routine DoCard();
};

} // namespace Managers
