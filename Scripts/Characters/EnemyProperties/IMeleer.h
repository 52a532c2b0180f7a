#pragma once

#include "Engine/Timing/Routine.h"

namespace Characters::EnemyProperties {

/// An enemy's own share of a melee attack. Each step is waited for.
class IMeleer {
public:
    /// The wind-up.
    virtual Engine::Routine OnStartAttack() = 0;
    /// The blow, which kills only a hero still in the zone.
    virtual Engine::Routine OnDuringAttack() = 0;
    /// The recovery, after it stands idle again.
    virtual Engine::Routine OnFinishAttack() = 0;

protected:
    ~IMeleer() = default;
};

} // namespace Characters::EnemyProperties
