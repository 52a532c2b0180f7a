/*
 * Runs a boss's repeating attack: a countdown, an aiming pose, a flight across the room with the
 * beam on, a rest and the flight home. DoAttack holds the whole cycle in one routine, and stopping
 * its handle is how Attack, a hit and StopForGood end it. After a hit, the Boss part's
 * OnMoveComplete starts it afresh. Derived classes supply the beam itself through BeamOn and
 * BeamOff.
 */
#include "Scripts/Characters/Mafia/BossJetpackLaser.h"

#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/PropertyBinding.h"

#include <algorithm>

using namespace Engine;

namespace Characters::Mafia {
namespace {

constexpr float RestTransition = 0.35f;
constexpr float SameTarget = 1e-10f; ///< Squared distance under which two targets are one.

} // namespace

void BossJetpackLaser::Describe(Schema<BossJetpackLaser>& schema)
{
    // A flight of no speed would never end, and the boss would hang with its beam on for good.
    constexpr float LeastSpeed = 0.01f;
    schema.Extends<Enemy>();
    schema.Field("attackDelayTime", &BossJetpackLaser::attackDelayTime).AtLeast(0);
    schema.Field("speed", &BossJetpackLaser::speed).AtLeast(LeastSpeed);
    schema.Field("minX", &BossJetpackLaser::minX);
    schema.Field("maxX", &BossJetpackLaser::maxX);
    schema.Field("jetEffects", &BossJetpackLaser::jetEffects);
    schema.Field("setting_SoundEnable", &BossJetpackLaser::setting_SoundEnable).Required();
    schema.Operation("Attack", &BossJetpackLaser::Attack);
    schema.Operation("PlayJetpackSfx", &BossJetpackLaser::PlayJetpackSfx);
    schema.AfterLoad(&BossJetpackLaser::CheckParts);
}

void BossJetpackLaser::Attack()
{
    // Two cycles at once would both move the boss and switch the beam.
    _attackCoroutine.Stop();
    _attackCoroutine = StartRoutine(DoAttack());
}

void BossJetpackLaser::PlayJetpackSfx()
{
    if (_audioSource)
        _audioSource->SetEnabled(setting_SoundEnable.Get());
}

void BossJetpackLaser::AddDamage()
{
    if (isDead || _boss->invulnerable)
        return;
    CancelAttack();
    _boss->OnAddDamage();
    // The stopped routine never reaches its own SetBeam(false), so the beam has to be switched off
    // here.
    SetBeam(false);
}

void BossJetpackLaser::Flip(bool val)
{
    _boss->Flip(val);
}

void BossJetpackLaser::OnCreate()
{
    Enemy::OnCreate();
    _audioSource = GetObject().GetComponent<AudioSource>();
    _boss = BindPropertyBelow<EnemyProperties::Boss>(*this);
    _boss->OnMoveComplete = [self = Ref<BossJetpackLaser>(this)] {
        if (self)
            self->Attack();
    };
}

void BossJetpackLaser::OnStart()
{
    // The first cycle waits for the content to call `Attack`, at the start of the attempt.
    Enemy::OnStart();
    PlayJetpackSfx();
}

void BossJetpackLaser::StopForGood()
{
    CancelAttack();
    _boss->CancelActions();
    SetBeam(false);
    for (const Ref<ParticleSystem>& jet : jetEffects)
        if (jet)
            jet->GetObject().SetActive(false);
}

Routine BossJetpackLaser::DoAttack()
{
    while (!isDead) {
        co_await Seconds(StartPause);
        _boss->RunCountDown(attackDelayTime);
        // The dial runs alongside these waits. With a delay of 1.5 the aim begins after 0.96 s and
        // ends with the dial; a delay below 0.54 waits nothing here, and the aim outlasts the
        // dial.
        co_await Seconds(std::max(attackDelayTime - AimTime, 0.0f));
        ChangeAnimationState(NameOf(AnimationType::Aim), UsualTransition);
        co_await Seconds(AimTime);
        ChangeAnimationState(NameOf(AnimationType::Shoot), UsualTransition);
        // GetTarget reads the previous target from the member that this line then overwrites,
        // which is how the sweeps alternate.
        _targetPosition = GetTarget();
        Flip(_targetPosition->x <= GetObject().GetPosition().x);
        co_await Seconds(ShootPause);
        SetBeam(true);
        co_await FlyTo(*_targetPosition);
        co_await Seconds(BeamAfter);
        if (isDead)
            co_return;
        SetBeam(false);
        ChangeAnimationState(NameOf(AnimationType::Idle), RestTransition);
        co_await Seconds(RestTime);
        ChangeAnimationState(NameOf(AnimationType::Move), UsualTransition);
        const Vec3 home = _boss->GetCurrentMovePosition();
        Flip(home.x <= GetObject().GetPosition().x);
        co_await FlyTo(home);
        ChangeAnimationState(NameOf(AnimationType::Idle), RestTransition);
    }
}

// With minX -3, maxX 3 and an unchanged height, the first sweep goes to -3 as there is no earlier
// target, the next to 3 and the one after to -3 again.
Vec3 BossJetpackLaser::GetTarget() const
{
    const float y = GetObject().GetPosition().y;
    const Vec3 far{maxX, y, 0};
    if (_targetPosition && LengthSquared(*_targetPosition - far) >= SameTarget)
        return far;
    return {minX, y, 0};
}

// 6 units at speed 2 take 3 s. The least speed set in Describe keeps the divisor above 0.
float BossJetpackLaser::GetMoveTime(const Vec3& pos) const
{
    return glm::distance(GetObject().GetPosition(), pos) / speed;
}

void BossJetpackLaser::CancelAttack()
{
    // The flight that the cycle awaits stops with it.
    _attackCoroutine.Stop();
}

Tween& BossJetpackLaser::FlyTo(const Vec3& pos)
{
    return Tween::Between(*this, GetObject().GetPosition(), pos, GetMoveTime(pos),
                          [this](const Vec3& at) { GetObject().SetPosition(at); })
        .SetEase(Ease::Linear);
}

void BossJetpackLaser::SetBeam(bool on)
{
    // The flag changes before the hooks run, so IsBeamOn already gives them the new value. BeamOff
    // has to bear being called with the beam off, as when a hit comes during the rest.
    _beamOn = on;
    if (on)
        BeamOn();
    else
        BeamOff();
}

void BossJetpackLaser::CheckParts() const
{
    ExpectContent(minX <= maxX, "\"minX\" no greater than \"maxX\"");
    ExpectContent(GetObject().GetComponentBelow<EnemyProperties::Boss>(Search::IncludeInactive) != nullptr,
                  "a Boss on it or below it");
}

} // namespace Characters::Mafia
