#pragma once

#include "Scripts/Ui/EnemyCount.h"

namespace Ui {

/// The strip of the HUD with an icon for each enemy of the level, which turns to its dead look as they fall.
class EnemyStatus final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EnemyStatus>& schema);

    /// Builds `count` living icons in place of those there were.
    void SetEnemyCount(int count);
    /// Marks the first living icon, if any is left.
    void AddEnemyDead();
    /// Removes every icon.
    void Clear();

    /// The icons, in the order they die in.
    const std::vector<Engine::Ref<EnemyCount>>& GetEnemyCounts() const { return _enemyCounts; }

private:
    void PlaceIcons() const;

    Engine::Ref<EnemyCount> iconTemplate; ///< A switched-off icon, which is copied.
    float spacing = 110; ///< Canvas units from one icon's middle to the next. The row is centred on the strip.

    std::vector<Engine::Ref<EnemyCount>> _enemyCounts; ///< In the order they were made, which is the order they die in.
};

} // namespace Ui
