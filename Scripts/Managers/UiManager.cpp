/*
 * Maps screen names to the scene's panels and passes on requests to show, hide, switch or prepare
 * them. Every operation goes through one lookup, which tells a screen the scene lacks from a name
 * that does not exist. The first is skipped quietly, the second throws.
 */
#include "Scripts/Managers/UiManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Constants.h"

using namespace Engine;
using Panels::Panel;

namespace Managers {

void UiManager::Describe(Schema<UiManager>& schema)
{
    // None of the panels is marked as required, so a scene may leave some out, and each operation
    // has to test for null.
    schema.Field("homePanel", &UiManager::homePanel);
    schema.Field("inGamePanel", &UiManager::inGamePanel);
    schema.Field("settingPanel", &UiManager::settingPanel);
    schema.Field("winPanel", &UiManager::winPanel);
    schema.Field("losePanel", &UiManager::losePanel);
    schema.Field("shopPanel", &UiManager::shopPanel);
    schema.Field("skinAlertPanel", &UiManager::skinAlertPanel);
    schema.Field("rateUsPanel", &UiManager::rateUsPanel);
    schema.Operation("ShowPanel", &UiManager::ShowPanel);
    schema.Operation("HidePanel", &UiManager::HidePanel);
    schema.Operation("ActivePanel", &UiManager::ActivePanel);
    schema.Operation("InactivePanel", &UiManager::InactivePanel);
}

void UiManager::ShowPanel(const std::string& panelName)
{
    // Logged before the lookup, so that a name which makes it throw still appears in the log.
    Log::Info("Show panel: {}", panelName);
    if (Panel* panel = GetPanel(panelName))
        panel->Show();
}

void UiManager::HidePanel(const std::string& panelName)
{
    Log::Info("Hide panel: {}", panelName);
    if (Panel* panel = GetPanel(panelName))
        panel->Hide();
}

void UiManager::PreparePanel(const std::string& panelName) const
{
    if (const Panel* panel = GetPanel(panelName))
        Canvas::DrawAhead(panel->GetObject());
}

void UiManager::ActivePanel(const std::string& panelName)
{
    Log::Info("Active panel: {}", panelName);
    // Goes straight to the object's switch and calls neither Show nor Hide of the panel.
    if (const Panel* panel = GetPanel(panelName))
        panel->GetObject().SetActive(true);
}

void UiManager::InactivePanel(const std::string& panelName)
{
    Log::Info("Inactive panel: {}", panelName);
    if (const Panel* panel = GetPanel(panelName))
        panel->GetObject().SetActive(false);
}

Panel* UiManager::GetPanel(const std::string& panelName) const
{
    // Pairs each name with its field as it is at this call. A new screen needs a row here as well
    // as a field and its entry in Describe, or its name will throw.
    const std::array routes{std::pair{PanelName::Home, homePanel},           std::pair{PanelName::InGame, inGamePanel},
                            std::pair{PanelName::Setting, settingPanel},     std::pair{PanelName::Win, winPanel},
                            std::pair{PanelName::Lose, losePanel},           std::pair{PanelName::Shop, shopPanel},
                            std::pair{PanelName::SkinAlert, skinAlertPanel}, std::pair{PanelName::RateUs, rateUsPanel}};
    for (const auto& [name, panel] : routes) {
        // A known name ends the search even if its panel is unset: asking for the shop in a scene
        // without one returns null and does not reach the throw.
        if (name == panelName)
            return panel.Get();
    }
    throw ArgumentOutOfRange("panelName", panelName);
}

} // namespace Managers
