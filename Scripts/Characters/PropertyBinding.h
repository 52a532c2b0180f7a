#pragma once

#include "Scripts/Characters/Enemy.h"

namespace Characters {

/// Binds the enemy's property of type P, on his own object, and hands it back. His loading check makes sure that
/// there is one.
template <class P>
Engine::Ref<P> BindProperty(Enemy& enemy)
{
    P* property = enemy.GetObject().GetComponent<P>();
    property->SetEnemy(enemy);
    return property;
}

/// The same for a property on his object or anywhere below it, switched on or not: a boss's dial and shield hang
/// below him.
template <class P>
Engine::Ref<P> BindPropertyBelow(Enemy& enemy)
{
    P* property = enemy.GetObject().GetComponentBelow<P>(Engine::Search::IncludeInactive);
    property->SetEnemy(enemy);
    return property;
}

} // namespace Characters
