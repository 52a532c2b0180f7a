#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IMeleer.h"
#include "Scripts/Characters/EnemyProperties/IMovable.h"
#include "Scripts/Characters/EnemyProperties/IShieldable.h"

namespace Characters::EnemyProperties {
class Meleer;
class Movable;
class Shieldable;
} // namespace Characters::EnemyProperties

namespace Characters::Mafia {

/// Patrols behind a riot shield, and lowers it to club a hero who comes too close.
class ShieldBatonMafia final : public Enemy,
                               public EnemyProperties::IShieldable,
                               public EnemyProperties::IMovable,
                               public EnemyProperties::IMeleer {
public:
    static void Describe(Engine::Schema<ShieldBatonMafia>& schema);

    void OnMoveComplete() override;
    /// Stops, and drops its guard: from here until the swing is over the kunai gets through.
    Engine::Routine OnStartAttack() override;
    /// The blow lands on a hero still in reach.
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;

private:
    void OnCreate() override;
    void Die() override;
    void CheckParts() const;

    Engine::AudioClips attackSfx; ///< The swing.
    Engine::AudioClips hitSfx;
    Engine::Ref<EnemyProperties::Movable> _movable;
    Engine::Ref<EnemyProperties::Shieldable> _shieldable;
    Engine::Ref<EnemyProperties::Meleer> _meleer;
};

} // namespace Characters::Mafia
