#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Timing/Task.h"
#include "Engine/Timing/Tween.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"

#include <functional>
#include <optional>

namespace Ui::Boss {
class BossHp;
class CountDownDial;
} // namespace Ui::Boss

namespace Characters::EnemyProperties {

/// A boss's hit points. A hit that it survives drops it as a ragdoll for a moment; then it vanishes, comes back at
/// its next move point behind a shield and turns about. The last hit kills it. It also owns the countdown dial of a
/// wind-up, and the boss's hurt, teleport, idle and death sounds and effects.
class Boss : public EnemyProperty<IBoss> {
public:
    /// Seconds of game time from a survived hit until the body gets up and teleports.
    static constexpr float HitPause = 0.125f;
    /// Seconds of game time that the teleport takes.
    static constexpr float TeleportTime = 0.1f;

    static void Describe(Engine::Schema<Boss>& schema);

    /// One hit of the kunai. The boss class hands it over only while the boss is not `invulnerable`.
    virtual void OnAddDamage();
    /// Shows the dial full, and drains it over `time` seconds of game time.
    virtual void RunCountDown(float time);
    /// Hides the dial at once, without its end.
    virtual void CancelActions();
    /// Raises or drops the shield, and the bubble that shows it.
    virtual void SetInvulnerableEffect(bool value);
    /// Turns the model to the second of the enemy's `faceRotations` when `val` is set, and else to the first.
    virtual void Flip(bool val);
    /// The boss class's death calls this after `Enemy::SetDead`.
    virtual void OnDead();
    /// Where the boss stands now: the laser bosses fly back here after a sweep.
    virtual Engine::Vec3 GetCurrentMovePosition() const;
    /// Plays one of the sounds that it makes on coming back.
    void PlayIdleSfx() const;

    /// Run each time the boss has come back from a teleport; the boss class resumes its attack from it.
    std::function<void()> OnMoveComplete;

    // Read by all, written by the property alone.
    bool invulnerable = false; ///< Its shield is up: the boss class lets hits pass.
    int currentHp = 0;         ///< Hit points left.
    bool isMoving = false;     ///< From a survived hit until it is back.

protected:
    void OnAwake() override;
    /// The teleport after a hit. `delay` is seconds of game time in the ragdoll first.
    virtual Engine::Task MoveToNewPoint(float delay);

    int hp = 3;
    Engine::Ref<Ui::Boss::BossHp> bossHp;
    float invulnerableTime = 3.0f; ///< Seconds of game time from a hit until the boss can be hit again.
    Engine::Ref<Engine::Object> countDownContainer; ///< Shown only while a countdown runs.
    Engine::Ref<Ui::Boss::CountDownDial> countDownImage;
    Engine::Ref<Engine::Object> mainModel; ///< What its facing turns.
    Engine::Ref<BodyPart> rootBodyPart;
    std::vector<Engine::Ref<Engine::Object>> movePoints; ///< Where it starts, then one for each hit it survives.
    Engine::Ref<Engine::ParticleSystem> disappearEffect;
    Engine::Ref<Engine::ParticleSystem> appearEffect;
    Engine::Ref<Engine::TrailRenderer> trailEffect;
    Engine::Ref<Engine::ParticleSystem> shieldEffect;
    Engine::AudioClips teleportSfx;
    Engine::AudioClips idleSfx;
    Engine::AudioClips hurtSfx;
    Engine::AudioClips dieSfx;

    std::vector<Engine::Vec3> movePositions;
    int currentPositionIndex = 0;
    Engine::Ref<Engine::Tween> countDownTweener;
    Engine::Ref<Engine::RigidBody> ragDollRootRigidBody;

private:
    void OnUpdate() override;
    void Arrive();
    void HoldRoot();
    void CheckContent() const;

    bool _rootHeld = false;              ///< The root bone keeps its place in the plane while the body is loose.
    std::optional<Engine::Vec3> _heldAt; ///< Where it is kept, once the body has gone loose.
};

} // namespace Characters::EnemyProperties
