/*
 * Passes hits and refills on to the segments, skipping empty references.
 */
#include "Scripts/Ui/Boss/BossHp.h"

#include <algorithm>

using namespace Engine;

namespace Ui::Boss {

void BossHp::Describe(Schema<BossHp>& schema)
{
    schema.Field("bossHpItems", &BossHp::bossHpItems);
    schema.Operation("Clear", &BossHp::Clear);
}

void BossHp::OnAddDamage()
{
    // `Disable` clears the active mark before the drain is drawn, so a second hit within that time
    // takes the next segment.
    const auto full =
        std::ranges::find_if(bossHpItems, [](const Ref<BossHpItem>& item) { return item && item->IsActive(); });
    if (full != bossHpItems.end())
        (*full)->Disable();
}

void BossHp::Clear()
{
    for (const Ref<BossHpItem>& item : bossHpItems) {
        if (item)
            item->Clear();
    }
}

} // namespace Ui::Boss
