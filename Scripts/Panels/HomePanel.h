#pragma once

#include "Engine/Timing/Task.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/Panels/Panel.h"

namespace Panels {

/// Lies over a level that has not started. A tap starts the attempt at once, while the screen fades.
class HomePanel final : public Panel {
public:
    static void Describe(Engine::Schema<HomePanel>& schema);

    /// Everything back in sight and usable, at once.
    void Show() override;
    /// Fades and swells the screen away; it goes off 0.2 s of game time later.
    void Hide() override { DoEffectHide(); }
    /// A play control: the attempt starts at once, while the screen fades.
    void Play();

private:
    void OnCreate() override;
    Engine::Task DoEffectHide();
    void Fade(float alpha, float scale, float seconds) const;
    void SetButtonsInteractable(bool value) const;
    std::array<Engine::Object*, 3> GetSwellingObjects() const;
    void CheckHint() const;

    std::vector<Engine::Ref<Engine::Button>> playButtons;
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::Button> settingButton;
    Engine::Ref<Engine::Object> tapToStartObject;
    std::vector<Engine::Ref<Engine::Graphic>> uiObjects; ///< What fades. The two buttons and the hint join these.
};

} // namespace Panels
