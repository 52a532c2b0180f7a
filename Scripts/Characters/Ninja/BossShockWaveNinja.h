#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Characters/EnemyProperties/IMeleer.h"

namespace Characters::EnemyProperties {
class Boss;
class Meleer;
} // namespace Characters::EnemyProperties

namespace Weapons {
class ShockWave;
}

namespace Characters::Ninja {

/// The temple's master: a hero who comes close sees him gather himself behind a shield, and then a ring of force
/// bursts out of him that kills whoever it reaches.
class BossShockWaveNinja final : public Enemy, public EnemyProperties::IBoss, public EnemyProperties::IMeleer {
public:
    static void Describe(Engine::Schema<BossShockWaveNinja>& schema);

    /// The kunai's hit. Nothing while he is shielded; otherwise a hit point, and the wind-up and the ring stop.
    void AddDamage() override;
    /// He faces left when the hero is level with him or to his left.
    bool FlipCondition() const;
    /// Turns to the hero and, a moment later, gathers himself: shielded, with the dial running.
    Engine::Routine OnStartAttack() override;
    /// The ring, and the shield drops.
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    /// Turns his model, so that his zone, his points and his dial stay where they are.
    void Flip(bool val) override;

private:
    void OnCreate() override;
    void Die() override;
    void OnMoveComplete();
    void CheckParts() const;

    Engine::Ref<Weapons::ShockWave> shockWave;
    Engine::AudioClips shockWaveExplosionSfx; ///< The ring bursting out.
    Engine::AudioClips prepareSfx;            ///< The wind-up.
    Engine::Ref<EnemyProperties::Boss> _boss;
    Engine::Ref<EnemyProperties::Meleer> _meleer;
};

} // namespace Characters::Ninja
