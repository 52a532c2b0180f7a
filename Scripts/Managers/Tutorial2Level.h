#pragma once

#include "Scripts/Managers/TutorialLevel.h"

namespace Managers {

/// The second tutorial: the aim again, with the ways to throw, and the tap that teleports to the kunai once it is out.
class Tutorial2Level final : public TutorialLevel {
public:
    static void Describe(Engine::Schema<Tutorial2Level>& schema);

private:
    /// The directions stay when the hand goes, until the card does.
    void ShowAimHints() override;
    void EndCardHints() override { directions->SetActive(false); }
    void HideHints() override;
    /// The trigger zone on the level's root, which the first throw is meant to reach.
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Routine DoHandTap();

    Engine::Ref<Engine::Object> handTap;
    Engine::Ref<Engine::Object> directions;
    bool _showHandTap = false; ///< Once for each loaded level: a retry does not show it again.
};

} // namespace Managers
