/*
 * Shows an enemy's icon with its dead overlay off until `SetDead` turns it on and sets `isDead`,
 * by which `EnemyStatus` passes over fallen icons.
 */
#include "Scripts/Ui/EnemyCount.h"

#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Ui {

void EnemyCount::Describe(Schema<EnemyCount>& schema)
{
    schema.Field("countImage", &EnemyCount::countImage).Required();
    schema.Field("deadImage", &EnemyCount::deadImage).Required();
}

void EnemyCount::SetDead()
{
    isDead = true;
    deadImage->GetObject().SetActive(true);
}

void EnemyCount::OnCreate()
{
    countImage->GetObject().SetActive(true);
    deadImage->GetObject().SetActive(false);
}

} // namespace Ui
