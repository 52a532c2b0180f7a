#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"

#include <optional>

namespace Characters::EnemyProperties {
class Boss;
}

namespace Characters::Mafia {

/// What the two jetpack bosses share: hovering at a move point, a dial, an aiming pose, then a flight along the room
/// at the same height with the beam on, first to `minX`, then to `maxX` and so on; a rest, the flight home, and again.
/// A hit cuts the cycle short wherever it is, and the next one begins when the boss has teleported.
class BossJetpackLaser : public Enemy, public EnemyProperties::IBoss {
public:
    /// Seconds of the dial that the aiming pose takes at its end.
    static constexpr float AimTime = 0.54f;
    static constexpr float StartPause = 0.25f; ///< Seconds of game time before the dial appears.
    static constexpr float ShootPause = 0.1f;  ///< Seconds from the firing pose to the beam.
    static constexpr float BeamAfter = 1;      ///< Seconds that the beam stays on once the flight has ended.
    static constexpr float RestTime = 2;       ///< Seconds of rest with the beam off before the flight home.

    static void Describe(Engine::Schema<BossJetpackLaser>& schema);

    /// Starts the attack cycle again from its first pause.
    void Attack();
    /// Switches the jetpack's roar on or off to match the sound setting.
    void PlayJetpackSfx();

    /// The kunai's hit. Nothing while it is shielded; otherwise the cycle stops where it is and it loses a hit point.
    void AddDamage() override;
    /// Turns its model, not its whole object, so that its points and dial stay put.
    void Flip(bool val) override;

    /// From the end of the firing pose until a second after the flight, or a hit.
    bool IsBeamOn() const { return _beamOn; }
    /// Where the last sweep went; none before the first.
    const std::optional<Engine::Vec3>& GetTargetPosition() const { return _targetPosition; }

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void BeamOn() = 0;
    virtual void BeamOff() = 0;

    /// The first steps of either death: the cycle, the dial, the beam and the jets stop.
    void StopForGood();
    EnemyProperties::Boss& boss() const { return *_boss; }

    float attackDelayTime = 1.5f; ///< Seconds of game time that the dial takes to empty.
    float speed = 2;              ///< Units a second, out along the room and back home.
    float minX = 0;
    float maxX = 0;
    std::vector<Engine::Ref<Engine::ParticleSystem>> jetEffects;
    Engine::BoolReference setting_SoundEnable;

private:
    Engine::Routine DoAttack();
    Engine::Vec3 GetTarget() const;
    float GetMoveTime(const Engine::Vec3& pos) const;
    void CancelAttack();
    Engine::Tween& FlyTo(const Engine::Vec3& pos);
    void SetBeam(bool on);
    void CheckParts() const;

    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<EnemyProperties::Boss> _boss;
    std::optional<Engine::Vec3> _targetPosition;
    Engine::RoutineHandle _attackCoroutine;
    bool _beamOn = false;
};

} // namespace Characters::Mafia
