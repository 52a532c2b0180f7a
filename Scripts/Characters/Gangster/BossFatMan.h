#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"

namespace Characters::Gangster {

/// The gangsters' big man: he spits a missile from his mouth at the wall behind the hero, takes several hits and
/// vanishes to his next spot after each one.
class BossFatMan : public Enemy, public EnemyProperties::IBoss, public EnemyProperties::IRanger {
public:
    static void Describe(Engine::Schema<BossFatMan>& schema);

    /// The kunai's hit. Nothing while he is shielded; otherwise a hit point and his attack cut short.
    void AddDamage() override;

    /// From the mouth to where the hero stands, in the plane of play.
    Engine::Vec3 GetAttackDirection() override;
    /// Where the hero stands, so that the missile flies to the wall behind him.
    Engine::Vec3 GetCheckPosition() override;
    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    /// He turns by the hero's chest, whatever the missile is aimed at.
    bool FlipCondition() override;

    /// Turns his model, not his whole object, so that the boss's points and dial stay put.
    void Flip(bool val) override;

    Engine::AudioClips attackSfx;        ///< At the release.
    Engine::AudioClips prepareAttackSfx; ///< At the wind-up.

protected:
    void OnCreate() override;
    void Die() override;

    EnemyProperties::Ranger& ranger() const { return *_ranger; }
    EnemyProperties::Boss& boss() const { return *_boss; }

private:
    void CheckParts() const;

    Engine::Ref<Engine::ParticleSystem> muzzleShootEffect;
    Engine::Ref<Engine::Object> mouth;
    Engine::Ref<EnemyProperties::Ranger> _ranger;
    Engine::Ref<EnemyProperties::Boss> _boss;
};

} // namespace Characters::Gangster
