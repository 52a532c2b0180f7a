/*
 * Keeps a star's flag and the visibility of its lit image in step: OnStart applies the loaded
 * flag, and SetEnable changes both together.
 */
#include "Scripts/Ui/Settings/StarButton.h"

#include "Engine/Loading/FieldReader.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Button.h"

using namespace Engine;

namespace Ui {

void StarButton::Describe(Schema<StarButton>& schema)
{
    schema.Field("enable", &StarButton::enable);
    schema.Field("star", &StarButton::star);
    schema.Field("on", &StarButton::on).Required();
    schema.AfterLoad(&StarButton::CheckButton);
}

void StarButton::SetEnable(bool value)
{
    // Writing `enable` alone after the start would leave the image as it was.
    enable = value;
    on->GetObject().SetActive(value);
}

void StarButton::CheckButton() const
{
    ExpectContent(GetObject().GetComponent<Button>() != nullptr, "a Button beside the StarButton");
}

} // namespace Ui
