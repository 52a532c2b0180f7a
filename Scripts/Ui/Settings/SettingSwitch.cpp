/*
 * Flips a stored boolean at a button press and shows it through the alpha of the object's own
 * image. OnCreate finds the button and the image and ties the press to ChangeStatus; OnStart then
 * draws the stored value on that image. ChangeStatus raises its event last, so listeners already
 * find the new value.
 */
#include "Scripts/Ui/Settings/SettingSwitch.h"

#include "Engine/Loading/FieldReader.h"
#include "Scripts/Managers/SoundManager.h"

using namespace Engine;

namespace Ui {

void SettingSwitch::Describe(Schema<SettingSwitch>& schema)
{
    schema.Field("boolReference", &SettingSwitch::boolReference).Required();
    schema.Field("event_SettingChange", &SettingSwitch::event_SettingChange).Required();
    schema.Operation("SetStatus", &SettingSwitch::SetStatus);
    schema.Operation("ChangeStatus", &SettingSwitch::ChangeStatus);
    schema.AfterLoad(&SettingSwitch::CheckControl);
}

void SettingSwitch::SetStatus(bool value)
{
    // Only the alpha changes: the object stays active, so its button can still be pressed while
    // the mark is unseen.
    _image->TweenAlpha(value ? 1 : 0, 0);
}

void SettingSwitch::ChangeStatus()
{
    boolReference.Set(!boolReference.Get());
    SetStatus(boolReference.Get());
    // After the change, so that switching the sound off is silent and switching it on is heard.
    Managers::SoundManager::Instance->PlayClickSound(true);
    event_SettingChange->Raise();
}

void SettingSwitch::OnCreate()
{
    _button = GetObject().GetComponent<Button>();
    _image = GetObject().GetComponent<Image>();
    _button->onClick.Add(*this, [this] { ChangeStatus(); });
}

void SettingSwitch::CheckControl() const
{
    ExpectContent(GetObject().GetComponent<Button>() && GetObject().GetComponent<Image>(),
                  "a Button and an Image beside a SettingSwitch");
}

} // namespace Ui
