#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Constants.h"
#include "Scripts/Utils/Colliders.h"
#include "Scripts/Utils/PlayPlane.h"
#include "Scripts/Utils/Util.h"
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

using namespace Engine;

namespace Weapons::EnemyWeapons {
namespace {

constexpr float GrowBackTime = 0.5f; ///< Seconds for a new one to grow in the hand.
constexpr float Lookahead = 0.001f;  ///< Of the arc, to find which way it is heading.

} // namespace

void EnemyWeaponMissile::Describe(Schema<EnemyWeaponMissile>& schema)
{
    schema.Extends<EnemyWeapon>();
    schema.Field("speed", &EnemyWeaponMissile::speed).Positive();
    schema.Field("projectileType", &EnemyWeaponMissile::projectileType);
    schema.Field("attackType", &EnemyWeaponMissile::attackType);
    schema.AfterLoad(&EnemyWeaponMissile::CheckTrigger);
}

void EnemyWeaponMissile::Shoot(const Vec3& dir, const Vec3& checkPos)
{
    if (IsOwnerDead())
        return;
    direction = dir;
    const auto hit = Normalized(dir) == Vec3{0} ? std::nullopt : Utils::Util::GetRaycastHit(checkPos, dir, Layer::Wall);
    if (!hit)
        return;
    targetWallCollider = hit->collider;
    isReady = false;
    isRelease = true;

    Object& self = GetObject();
    constexpr float SameScale = 1e-10f;
    if (attackType == AttackType::Throw && LengthSquared(self.GetLocalScale() - _scale) >= SameScale) {
        if (scaleTweener)
            scaleTweener->Kill();
        self.SetLocalScale(_scale);
    }
    if (Object* level = LiveContent(); level && self.GetParent() != level)
        self.SetParent(*level);
    self.SetActive(true);
    if (Trigger)
        Trigger->SetEnabled(true);
    // Its flight is worked out here, and a falling body would only be pulled off it between frames.
    if (Rigidbody)
        Rigidbody->SetKinematic(true);
    const Vec3 start = Utils::OnPlane(self.GetPosition());
    self.SetPosition(start);

    const Vec3 end = hit->point;
    if (projectileType == ProjectileType::Parabola) {
        CalculateParabola(end);
        return;
    }
    if (moveTweener)
        moveTweener->Kill();
    Tween& flight = Tween::Between(*this, start, end, glm::distance(start, end) / speed,
                                   [this](const Vec3& position) { GetObject().SetPosition(position); });
    flight.SetEase(Ease::Linear).OnComplete([this] { Destroy(); });
    moveTweener = &flight;
}

void EnemyWeaponMissile::Prepare()
{
    if (IsOwnerDead())
        return;
    _timer = 0;
    isDestroy = false;
    isReady = true;
    isRelease = false;
    // A flight left running would end the next one where it was meant to end.
    if (moveTweener)
        moveTweener->Kill();
    if (Trigger)
        Trigger->SetEnabled(false);
    if (Collider)
        Collider->SetEnabled(false);
    if (Rigidbody)
        Rigidbody->SetKinematic(true);

    Object& self = GetObject();
    if (attackType == AttackType::Shoot) {
        self.SetActive(false);
        return;
    }
    self.SetActive(true);
    if (_initParent)
        self.SetParent(*_initParent);
    self.SetLocalPose({_localPosition, _localRotation, Vec3{0}});
    if (scaleTweener)
        scaleTweener->Kill();
    scaleTweener = &self.TweenScale(_scale, GrowBackTime).SetEase(Ease::OutBack);
}

void EnemyWeaponMissile::Drop()
{
    if (!isRelease)
        EnemyWeapon::Drop();
}

void EnemyWeaponMissile::CalculateParabola(const Vec3& endPos)
{
    _b = endPos;
    _a = GetObject().GetPosition();
    _c = (_a + _b) / 2.0f + Up * height();
}

void EnemyWeaponMissile::Destroy()
{
    isDestroy = true;
    GetObject().SetActive(false);
    if (moveTweener)
        moveTweener->Kill();
}

void EnemyWeaponMissile::OnCreate()
{
    EnemyWeapon::OnCreate();
    Trigger = Utils::FindTrigger(GetObject());
    if (Trigger)
        Trigger->SetEnabled(false);
    if (attackType == AttackType::Throw) {
        const Object& self = GetObject();
        _localPosition = self.GetLocalPosition();
        _scale = self.GetLocalScale();
        _localRotation = self.GetLocalRotation();
        _initParent = self.GetParent();
    }
}

void EnemyWeaponMissile::OnStart()
{
    EnableOutline();
    if (attackType == AttackType::Shoot)
        GetObject().SetActive(false);
}

void EnemyWeaponMissile::OnUpdate()
{
    if (!isRelease || projectileType != ProjectileType::Parabola || isDestroy)
        return;
    // It rests on its end point for one frame, for the wall there to be noticed. Should the wall have gone, or
    // not reach that far, the arc ends all the same: a shot that never ended would stop its thrower for good.
    const bool hasArrived = _timer >= 1;
    _timer += DeltaTime() * speed;
    const Vec3 position = Evaluate(_timer);
    GetObject().SetPosition(position);
    FaceAlong(Evaluate(_timer + Lookahead) - position);
    if (hasArrived)
        Destroy();
}

bool EnemyWeaponMissile::IsOwnerDead() const
{
    return Enemy.IsExpired() || (Enemy && Enemy->isDead);
}

void EnemyWeaponMissile::FaceAlong(const Vec3& way) const
{
    const Vec2 flat = Normalized(Vec2{way});
    if (flat == Vec2{0})
        return;
    // A model's forward axis is its length and its right axis faces the camera, so that it shows its broad side.
    const float heading = glm::degrees(std::atan2(flat.y, flat.x));
    GetObject().SetRotation(AroundAxis(Forward, heading) * AroundAxis(Up, 90));
}

bool EnemyWeaponMissile::IsHeroWeaponInHand(const Engine::Collider& other)
{
    const auto* weapon = other.GetObject().GetComponent<HeroWeapons::HeroWeapon>();
    return weapon && weapon->isGrabbed;
}

Vec3 EnemyWeaponMissile::Evaluate(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    return glm::mix(glm::mix(_a, _c, t), glm::mix(_c, _b, t), t);
}

void EnemyWeaponMissile::CheckTrigger() const
{
    ExpectContent(Utils::FindTrigger(GetObject()) != nullptr,
                  "a trigger collider beside the projectile, for what it meets on its way");
}

} // namespace Weapons::EnemyWeapons
