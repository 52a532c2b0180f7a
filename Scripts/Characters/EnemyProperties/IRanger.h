#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Timing/Routine.h"

namespace Characters::EnemyProperties {

/// An enemy's own share of a ranged attack. Each step is waited for.
class IRanger {
public:
    /// Along which the projectile is fired.
    virtual Engine::Vec3 GetAttackDirection() = 0;
    /// From where the projectile looks for the wall that it will fly to.
    virtual Engine::Vec3 GetCheckPosition() = 0;
    /// The wind-up.
    virtual Engine::Routine OnStartAttack() = 0;
    /// Just before the release.
    virtual Engine::Routine OnDuringAttack() = 0;
    /// The follow-through, after the release.
    virtual Engine::Routine OnFinishAttack() = 0;
    /// What to pass to `Enemy::Flip`.
    virtual bool FlipCondition() = 0;

protected:
    ~IRanger() = default;
};

} // namespace Characters::EnemyProperties
