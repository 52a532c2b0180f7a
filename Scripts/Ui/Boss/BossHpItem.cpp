#include "Scripts/Ui/Boss/BossHpItem.h"

using namespace Engine;

namespace Ui::Boss {

void BossHpItem::Describe(Schema<BossHpItem>& schema)
{
    schema.AfterLoad(&BossHpItem::CheckContent);
}

void BossHpItem::Disable()
{
    _active = false;
    if (_drain)
        _drain->Kill();
    Image* image = &Fill();
    _drain = &Tween::Between(*image, image->fillAmount, 0.0f, DrainTime, [image](float fill) {
                  image->fillAmount = fill;
              }).SetEase(Ease::Linear);
}

void BossHpItem::Clear()
{
    _active = true;
    if (_drain)
        _drain->Kill();
    _drain = nullptr;
    Fill().fillAmount = 1;
}

float BossHpItem::GetFill() const
{
    const Image* image = GetObject().GetComponent<Image>();
    return image ? image->fillAmount : 0;
}

void BossHpItem::CheckContent() const
{
    ExpectContent(GetObject().GetComponent<Image>() != nullptr, "an Image beside the BossHpItem, for its fill");
}

Image& BossHpItem::Fill() const
{
    // Read where it stands rather than kept at creation: the bar waits switched off until the attempt begins, and a
    // hit may come before it was ever on.
    return *GetObject().GetComponent<Image>();
}

} // namespace Ui::Boss
