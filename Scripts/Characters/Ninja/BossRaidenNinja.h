#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"

namespace Characters {
class Hero;
}

namespace Characters::EnemyProperties {
class Boss;
}

namespace Characters::Ninja {

/// The storm ninja: he charges lightning over the ring round him, and strikes down a hero who stepped into it while
/// the charge ran. One standing there from before the charge is spared, and so is one who got out in time.
class BossRaidenNinja final : public Enemy, public EnemyProperties::IBoss {
public:
    static void Describe(Engine::Schema<BossRaidenNinja>& schema);

    /// Begins his cycle of charges and strikes afresh.
    void Attack();
    /// Stops the cycle under way.
    void CancelActions();
    /// The kunai's hit. Nothing while he is shielded; otherwise a hit point, and the charge is broken off.
    void AddDamage() override;
    /// Turns his model, so that his zone, his points and his dial stay where they are.
    void Flip(bool val) override;

    float attackDelayTime = 1.8f; ///< Seconds of game time that a charge lasts.
    float waitTime = 3;           ///< Seconds of game time between a strike and the next charge.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Die() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    Engine::Routine DoAttack();
    void StopCharge() const;
    void CheckParts() const;

    Engine::BoolReference setting_SoundEnable;
    Engine::Ref<Engine::ParticleSystem> attackEffect; ///< The lightning gathering while he charges.
    Engine::Ref<Engine::Object> magicCircle;          ///< The ring drawn round his zone.
    Engine::AudioClips aimSfx;                        ///< As a charge begins.
    Engine::AudioClips explosionSfx;                  ///< The strike.
    Engine::Ref<EnemyProperties::Boss> _boss;
    Engine::Ref<Engine::AudioSource> _audioSource; ///< The crackle of the charge.
    Engine::RoutineHandle _attackCoroutine;
    bool _heroInAttackZone = false;
    /// The hero's collider that came into the zone: a hero destroyed or switched off there never leaves it.
    Engine::Ref<Engine::Collider> _heroInZone;
};

} // namespace Characters::Ninja
