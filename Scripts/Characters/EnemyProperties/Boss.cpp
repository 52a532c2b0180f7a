/*
 * Runs a boss's hits, teleports and death. OnAwake records the move points and puts the boss at
 * the first. A survived hit in OnAddDamage looses the ragdoll and starts MoveToNewPoint, which
 * waits, switches the collider off and tweens to the next point; Arrive then raises the shield,
 * turns the boss about and calls OnMoveComplete. The shield's end is timed from the hit, not from
 * the arrival. While the ragdoll is loose, OnUpdate can pin its root bone at the place HoldRoot
 * recorded, and OnDead lets go of it after a short delay.
 */
#include "Scripts/Characters/EnemyProperties/Boss.h"

#include "Engine/Core/Names.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Ui/Boss/BossHp.h"
#include "Scripts/Ui/Boss/CountDownDial.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;
using Managers::SoundManager;

namespace Characters::EnemyProperties {

namespace {

void Show(ParticleSystem* effect)
{
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    effect->Play();
}

} // namespace

void Boss::Describe(Schema<Boss>& schema)
{
    schema.Field("hp", &Boss::hp).Positive();
    schema.Field("bossHp", &Boss::bossHp).Required();
    // The shield goes up on arrival: a shorter time would end it before it began, and it would never end.
    schema.Field("invulnerableTime", &Boss::invulnerableTime).AtLeast(HitPause + TeleportTime);
    schema.Field("countDownContainer", &Boss::countDownContainer).Required();
    schema.Field("countDownImage", &Boss::countDownImage).Required();
    schema.Field("mainModel", &Boss::mainModel);
    schema.Field("rootBodyPart", &Boss::rootBodyPart).Required();
    schema.Field("movePoints", &Boss::movePoints);
    schema.Field("disappearEffect", &Boss::disappearEffect);
    schema.Field("appearEffect", &Boss::appearEffect);
    schema.Field("trailEffect", &Boss::trailEffect);
    schema.Field("shieldEffect", &Boss::shieldEffect);
    schema.Field("teleportSfx", &Boss::teleportSfx);
    schema.Field("idleSfx", &Boss::idleSfx);
    schema.Field("hurtSfx", &Boss::hurtSfx);
    schema.Field("dieSfx", &Boss::dieSfx);
    schema.AfterLoad(&Boss::CheckContent);
}

void Boss::OnAwake()
{
    ragDollRootRigidBody = rootBodyPart->GetObject().GetComponent<RigidBody>();
    currentHp = hp;
    movePositions.clear();
    // Positions are copied once, so the points may move later without shifting the route.
    // CheckContent has made sure of a first entry, which index 0 needs.
    for (const Ref<Object>& point : movePoints)
        movePositions.push_back(point->GetPosition());
    enemy->GetObject().SetPosition(movePositions[currentPositionIndex]);
    if (RigidBody* body = enemy->GetRigidBody())
        body->SetKinematic(true);
    // Its facings turn its model, so that is where its facing is read: read off its own object, which never turns,
    // its first teleport would keep the facing it had.
    if (mainModel)
        enemy->SetIsFlip(*mainModel);
}

void Boss::OnAddDamage()
{
    constexpr float PushStrength = 20;
    constexpr float PushRadius = 1;
    constexpr float ShakeIntensity = 1;
    constexpr float ShakeTime = 0.1f;
    // With `hp` at 3, the first two hits leave 2 and 1 and go on to a teleport; the third reaches
    // 0 and ends in SetDead. Later hits stop here.
    if (currentHp <= 0)
        return;
    CancelActions();
    --currentHp;
    bossHp->OnAddDamage();
    if (currentHp <= 0) {
        enemy->SetDead();
        return;
    }
    enemy->EnableRagDoll();
    const Vec3 chest = enemy->chest->GetPosition();
    Managers::VfxManager::Instance->AddEffect(chest, EffectType::Blood);
    enemy->AddAffectToRagDollBody(PushStrength, chest, PushRadius);
    SoundManager::Instance->PlaySfx(hurtSfx, 1);
    // It crumples where it stands instead of flying off.
    _rootHeld = true;
    HoldRoot();
    Managers::TimeManager::Instance->SlowMotionWhenCharacterDead();
    Managers::CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
    MoveToNewPoint(HitPause);
}

void Boss::RunCountDown(float time)
{
    // Kills a drain still running, or two tweens would write the same fill.
    CancelActions();
    countDownContainer->SetActive(true);
    countDownImage->fillAmount = 1;
    Ui::Boss::CountDownDial* dial = countDownImage.Get();
    // The tween belongs to the dial and ends with it, so the bare pointer is not used once the
    // dial is gone. Drained linearly, a 2 second countdown stands at half after 1 second.
    Tween& tween = Tween::Between(*dial, 1.0f, 0.0f, time, [dial](float fill) { dial->fillAmount = fill; });
    tween.SetEase(Ease::Linear).OnComplete([container = countDownContainer] {
        if (container)
            container->SetActive(false);
    });
    countDownTweener = &tween;
}

void Boss::CancelActions()
{
    if (countDownTweener)
        countDownTweener->Kill();
    countDownTweener = nullptr;
    countDownContainer->SetActive(false);
}

Task Boss::MoveToNewPoint(float delay)
{
    isMoving = true;
    const auto dropShield = [boss = Ref<Boss>(this)] {
        if (boss)
            boss->SetInvulnerableEffect(false);
    };
    // Started before the pause: with the default 3 seconds and an arrival after 0.225, the shield
    // stays up for about 2.775. The captured Ref reads null if the boss is destroyed first.
    Utils::Util::ActionDelay(dropShield, invulnerableTime);
    co_await Seconds(delay);
    // Something else may have killed it in the meantime: a dead body stays a ragdoll.
    if (enemy->isDead) {
        isMoving = false;
        co_return;
    }
    enemy->DisableRagDoll();
    enemy->ChangeAnimationState(NameOf(AnimationType::Appear), Character::UsualTransition);
    Show(disappearEffect.Get());
    if (RigidBody* body = enemy->GetRigidBody())
        body->SetKinematic(true);
    // Nothing can strike it on the way; Arrive switches the collider on again.
    if (Engine::Collider* collider = enemy->GetCollider())
        collider->SetEnabled(false);
    // With no point left it comes back where it stands; otherwise it would stay out of reach and idle for good.
    if (currentPositionIndex + 1 < int(movePositions.size()))
        ++currentPositionIndex;
    SoundManager::Instance->PlaySfx(teleportSfx, 1);
    Object* body = &enemy->GetObject();
    // With two points, a second survived hit ends at the same point again: the tween still takes
    // its full time, and Arrive follows as usual.
    Tween& move = Tween::Between(*body, body->GetPosition(), movePositions[currentPositionIndex], TeleportTime,
                                 [body](const Vec3& position) { body->SetPosition(position); });
    co_await move.SetEase(Ease::InQuad);
    Arrive();
}

void Boss::Arrive()
{
    if (!enemy || enemy->isDead)
        return;
    // The shield goes up before the collider comes back, so the boss does not turn solid while
    // unshielded.
    SetInvulnerableEffect(true);
    if (Engine::Collider* collider = enemy->GetCollider())
        collider->SetEnabled(true);
    if (RigidBody* body = enemy->GetRigidBody())
        body->SetKinematic(true);
    enemy->Flip(!enemy->isFlip);
    Show(appearEffect.Get());
    // Cleared before the callback, which may start an attack that looks at it.
    isMoving = false;
    PlayIdleSfx();
    if (OnMoveComplete)
        OnMoveComplete();
}

void Boss::SetInvulnerableEffect(bool value)
{
    invulnerable = value;
    if (!shieldEffect)
        return;
    shieldEffect->GetObject().SetActive(value);
    if (value)
        shieldEffect->Play();
}

void Boss::Flip(bool val)
{
    // The flag is written on the enemy, where Arrive reads it for the next turn about.
    enemy->isFlip = val;
    if (!enemy->faceRotations.empty() && mainModel)
        mainModel->SetRotation(FromEuler(enemy->faceRotations[val ? 1 : 0]));
}

void Boss::OnDead()
{
    constexpr float HangTime = 0.1f;
    // Its streak goes with it at once, rather than fading behind the falling body.
    if (trailEffect)
        trailEffect->SetEnabled(false);
    SoundManager::Instance->PlaySfx(dieSfx, 1);
    // Takes the place anew for the final fall. A hold set by an earlier hit is still on, and the
    // delay ends it after 0.1 seconds.
    HoldRoot();
    const auto letFall = [boss = Ref<Boss>(this)] {
        if (boss)
            boss->_rootHeld = false;
    };
    Utils::Util::ActionDelay(letFall, HangTime);
}

Vec3 Boss::GetCurrentMovePosition() const
{
    return movePositions[currentPositionIndex];
}

void Boss::PlayIdleSfx() const
{
    SoundManager::Instance->PlaySfx(idleSfx, 1);
}

void Boss::OnUpdate()
{
    // The root bone keeps its place in the plane, as if pinned there, and turns and sways about it freely.
    if (!_rootHeld || !_heldAt || !ragDollRootRigidBody || ragDollRootRigidBody->IsKinematic())
        return;
    Object& root = ragDollRootRigidBody->GetObject();
    root.SetPosition({_heldAt->x, _heldAt->y, root.GetPosition().z});
    // Speed in depth stays, and the rest is wiped each frame; otherwise gravity would build up
    // speed behind the pin and fling the body down on release.
    const Vec3 velocity = ragDollRootRigidBody->GetVelocity();
    ragDollRootRigidBody->SetVelocity({0, 0, velocity.z});
}

void Boss::HoldRoot()
{
    if (ragDollRootRigidBody)
        _heldAt = ragDollRootRigidBody->GetObject().GetPosition();
}

void Boss::CheckContent() const
{
    ExpectContent(!movePoints.empty(), "at least one of \"movePoints\", where the boss starts");
}

} // namespace Characters::EnemyProperties
