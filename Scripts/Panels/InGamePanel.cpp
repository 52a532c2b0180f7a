/*
 * Passes the events of a level to the enemy strip and the combo badge. Show clears both before the
 * screen comes on, so nothing of the last attempt is seen; the start of a level then sets the
 * enemy count, and a kill advances both widgets.
 */
#include "Scripts/Panels/InGamePanel.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Panels {

void InGamePanel::Describe(Schema<InGamePanel>& schema)
{
    schema.Operation("OnStartLevel", &InGamePanel::OnStartLevel);
    schema.Operation("UpdateEnemyStatus", &InGamePanel::UpdateEnemyStatus);
    schema.AfterLoad(&InGamePanel::CheckWidgets);
}

void InGamePanel::Show()
{
    _combo->Reset();
    _enemyStatus->Clear();
    Panel::Show();
}

void InGamePanel::OnStartLevel(const Kwelo::StartLevel& startLevel)
{
    // A boss brings a health bar of its own. The icons are still counted, out of sight.
    _enemyStatus->GetObject().SetActive(!startLevel.bossLevel);
    _enemyStatus->SetEnemyCount(startLevel.enemyCount);
}

void InGamePanel::UpdateEnemyStatus()
{
    _enemyStatus->AddEnemyDead();
    _combo->OnEnemyDead();
}

void InGamePanel::OnCreate()
{
    // The search takes in inactive objects, as either widget may be switched off at this point.
    // CheckWidgets makes the same search after loading, which is why the other methods use both
    // references without a test.
    _enemyStatus = GetObject().GetComponentBelow<Ui::EnemyStatus>(Search::IncludeInactive);
    _combo = GetObject().GetComponentBelow<Ui::Combo>(Search::IncludeInactive);
}

void InGamePanel::CheckWidgets() const
{
    ExpectContent(GetObject().GetComponentBelow<Ui::EnemyStatus>(Search::IncludeInactive) != nullptr,
                  "an EnemyStatus below the InGamePanel");
    ExpectContent(GetObject().GetComponentBelow<Ui::Combo>(Search::IncludeInactive) != nullptr,
                  "a Combo below the InGamePanel");
}

} // namespace Panels
