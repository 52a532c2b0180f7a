#pragma once

#include "Scripts/Ui/Boss/BossHpItem.h"

namespace Ui::Boss {

/// The boss's health bar: a segment for each hit point, which drain in order, one a hit.
class BossHp final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BossHp>& schema);

    /// Drains the first full segment, if one is left.
    void OnAddDamage();
    /// Every segment full again. The content binds it to the moments when the bar must be full.
    void Clear();

    /// The segments, in drain order.
    const std::vector<Engine::Ref<BossHpItem>>& GetItems() const { return bossHpItems; }

private:
    std::vector<Engine::Ref<BossHpItem>> bossHpItems; ///< In the order in which they drain.
};

} // namespace Ui::Boss
