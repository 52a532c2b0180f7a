#pragma once

#include "Engine/Timing/Routine.h"

namespace Characters::EnemyProperties {

/// An enemy's own share of a melee attack. Each step is waited for.
class IMeleer {
public:
    virtual Engine::Routine OnStartAttack() = 0;
    virtual Engine::Routine OnDuringAttack() = 0;
    virtual Engine::Routine OnFinishAttack() = 0;

protected:
    ~IMeleer() = default;
};

} // namespace Characters::EnemyProperties
