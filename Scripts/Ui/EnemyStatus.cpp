/*
 * Keeps a row of icons cloned from a template. Setting a count rebuilds the row from nothing, and
 * each death marks the first icon not yet dead, so the row fills from the left whichever enemy
 * fell.
 */
#include "Scripts/Ui/EnemyStatus.h"

#include "Engine/Loading/Cloning.h"
#include "Engine/Loading/Schema.h"

#include <algorithm>

using namespace Engine;

namespace Ui {

void EnemyStatus::Describe(Schema<EnemyStatus>& schema)
{
    schema.Field("iconTemplate", &EnemyStatus::iconTemplate).Required();
    schema.Field("spacing", &EnemyStatus::spacing).AtLeast(0);
}

void EnemyStatus::SetEnemyCount(int count)
{
    Clear();
    for (int i = 0; i < count; ++i) {
        Object& icon = Clone(iconTemplate->GetObject(), GetObject());
        // The template is switched off, so its copy has to be switched on to show.
        icon.SetActive(true);
        _enemyCounts.emplace_back(icon.GetComponent<EnemyCount>());
    }
    PlaceIcons();
}

void EnemyStatus::AddEnemyDead()
{
    const auto living =
        std::ranges::find_if(_enemyCounts, [](const Ref<EnemyCount>& icon) { return icon && !icon->isDead; });
    if (living != _enemyCounts.end())
        (*living)->SetDead();
}

void EnemyStatus::Clear()
{
    for (const Ref<EnemyCount>& icon : _enemyCounts) {
        if (icon)
            icon->GetObject().Destroy();
    }
    _enemyCounts.clear();
}

void EnemyStatus::PlaceIcons() const
{
    const auto count = float(_enemyCounts.size());
    // Centres the row around 0: three icons spaced 110 apart stand at -110, 0 and 110.
    for (std::size_t i = 0; i < _enemyCounts.size(); ++i)
        _enemyCounts[i]->GetObject().SetLocalPosition({spacing * (float(i) - (count - 1) / 2), 0, 0});
}

} // namespace Ui
