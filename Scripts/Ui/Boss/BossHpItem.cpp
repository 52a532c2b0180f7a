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
    Image* image = _image.Get();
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
    _image->fillAmount = 1;
}

float BossHpItem::GetFill() const
{
    return _image ? _image->fillAmount : 0;
}

void BossHpItem::CheckContent() const
{
    ExpectContent(GetObject().GetComponent<Image>() != nullptr, "an Image beside the BossHpItem, for its fill");
}

void BossHpItem::OnCreate()
{
    _image = GetObject().GetComponent<Image>();
}

} // namespace Ui::Boss
