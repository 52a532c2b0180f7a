#pragma once

#include "Scripts/Panels/Panel.h"
#include "Scripts/SO/StartLevel.h"
#include "Scripts/Ui/Combo.h"
#include "Scripts/Ui/EnemyStatus.h"

namespace Panels {

/// The HUD of a level in play: the enemy strip and the kill-combo badge.
class InGamePanel final : public Panel {
public:
    static void Describe(Engine::Schema<InGamePanel>& schema);

    /// A fresh attempt: an empty strip and a hidden badge.
    void Show() override;

    /// An icon for each enemy of the attempt; on a boss level the strip stays out of sight.
    void OnStartLevel(const Kwelo::StartLevel& startLevel);
    /// A kill: the next icon turns dead, and the chain grows.
    void UpdateEnemyStatus();

private:
    void OnCreate() override;
    void CheckWidgets() const;

    Engine::Ref<Ui::EnemyStatus> _enemyStatus;
    Engine::Ref<Ui::Combo> _combo;
};

} // namespace Panels
