#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"

namespace Ui {

/// An on/off switch for one saved setting. Its own image is the "on" mark, over an "off" look beneath it.
/// The saved game answers each change by writing itself, as the content wires it.
class SettingSwitch final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SettingSwitch>& schema);

    /// Shows the switch as on or off, and leaves the setting alone.
    void SetStatus(bool value);
    /// Flips the setting, and tells those that follow it.
    void ChangeStatus();

private:
    void OnCreate() override;
    void OnStart() override { SetStatus(boolReference.Get()); }
    void CheckControl() const;

    Engine::BoolReference boolReference;
    Engine::GameEvent* event_SettingChange = nullptr;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;
};

} // namespace Ui
