#pragma once

#include "Scripts/Panels/Panel.h"

namespace Managers {

/// Answers the four screen events. Each operation throws `ArgumentOutOfRange` for a name that is no `PanelName`.
class UiManager final : public Engine::Component {
public:
    static inline Engine::Ref<UiManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<UiManager>& schema);

    void ShowPanel(const std::string& panelName);
    void HidePanel(const std::string& panelName);
    /// These two only throw the screen's switch, so that it keeps its state.
    void ActivePanel(const std::string& panelName);
    void InactivePanel(const std::string& panelName);
    /// Has the screen's pictures made ready while it is off, for it is soon to show.
    void PreparePanel(const std::string& panelName) const;

private:
    void OnCreate() override { Instance = this; }

    /// Null when the scene has no such screen.
    Panels::Panel* GetPanel(const std::string& panelName) const;

    Engine::Ref<Panels::Panel> homePanel;
    Engine::Ref<Panels::Panel> inGamePanel;
    Engine::Ref<Panels::Panel> settingPanel;
    Engine::Ref<Panels::Panel> winPanel;
    Engine::Ref<Panels::Panel> losePanel;
    Engine::Ref<Panels::Panel> shopPanel;
    Engine::Ref<Panels::Panel> skinAlertPanel;
    Engine::Ref<Panels::Panel> rateUsPanel;
};

} // namespace Managers
