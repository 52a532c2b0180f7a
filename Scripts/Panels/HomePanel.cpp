/*
 * Shows the start screen, fades it away and turns a press on a play control into the start of an
 * attempt. Two sets are animated together: the graphics in uiObjects change their alpha, while the
 * shop button, the hint and the setting button also change scale. OnCreate adds the graphics of
 * those three to uiObjects, and Show sets back at once what the hiding effect has changed.
 */
#include "Scripts/Panels/HomePanel.h"

#include "Engine/Timing/Tween.h"
#include "Scripts/Managers/GameManager.h"

using namespace Engine;

namespace Panels {

void HomePanel::Describe(Schema<HomePanel>& schema)
{
    schema.Field("playButtons", &HomePanel::playButtons).Required();
    schema.Field("shopButton", &HomePanel::shopButton).Required();
    schema.Field("settingButton", &HomePanel::settingButton).Required();
    schema.Field("tapToStartObject", &HomePanel::tapToStartObject).Required();
    schema.Field("uiObjects", &HomePanel::uiObjects);
    schema.AfterLoad(&HomePanel::CheckHint);
}

void HomePanel::Show()
{
    Fade(1, 1, 0);
    SetButtonsInteractable(true);
    Panel::Show();
}

void HomePanel::Play()
{
    Hide();
    Managers::GameManager::Instance->Play();
}

void HomePanel::OnCreate()
{
    // CheckHint has made sure that the hint has a graphic, since Fade uses the entries without a
    // test.
    for (const Object* object : GetSwellingObjects())
        uiObjects.emplace_back(object->GetComponent<Graphic>());
    for (const Ref<Button>& button : playButtons)
        button->onClick.Add(*this, [this] { Play(); });
}

Task HomePanel::DoEffectHide()
{
    constexpr float Duration = 0.2f;
    constexpr float FadedScale = 2;
    Fade(0, FadedScale, Duration);
    SetButtonsInteractable(false);
    co_await Seconds(Duration);
    // The base version is named because a plain Hide would start this effect again.
    Panel::Hide();
}

void HomePanel::Fade(float alpha, float scale, float seconds) const
{
    for (const Ref<Graphic>& graphic : uiObjects)
        graphic->TweenAlpha(alpha, seconds);
    for (Object* object : GetSwellingObjects())
        object->TweenScale(Vec3{scale}, seconds);
}

void HomePanel::SetButtonsInteractable(bool value) const
{
    shopButton->interactable = settingButton->interactable = value;
}

std::array<Object*, 3> HomePanel::GetSwellingObjects() const
{
    return {&shopButton->GetObject(), tapToStartObject.Get(), &settingButton->GetObject()};
}

void HomePanel::CheckHint() const
{
    ExpectContent(tapToStartObject->GetComponent<Graphic>() != nullptr, "a graphic on the \"tapToStartObject\"");
}

} // namespace Panels
