/*
 * Steers the kunai by rewriting its velocity on each update until shortly after the first bounce,
 * then leaves it to physics. In the hand it is moved to the hand instead, and once dropped it is
 * not touched. OnCollisionEnter counts the bounces and reflects the stored Velocity, which
 * OnUpdate reads back; PrepareToShoot resets the count and the timer for the next throw.
 */
#include "Scripts/Weapons/HeroWeapons/Kunai.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collision.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/VfxManager.h"

using namespace Engine;
using Managers::SoundManager;

namespace Weapons::HeroWeapons {
namespace {

constexpr float AngleInHand = 260;
constexpr float SpinSpeed = 500; ///< Degrees a second, about the line of flight.
// Seconds of game time. At 144 frames a second two updates still steer after the bounce (0.007,
// 0.014); at 60 none does, as the first step is already 0.017.
constexpr float SteeredAfterBounce = 0.015f;
constexpr int BouncesAlwaysHeard = 2;
constexpr float QuietestBounce = 3; ///< After those, a slower one is neither seen nor heard.

} // namespace

void Kunai::Describe(Schema<Kunai>& schema)
{
    schema.Extends<HeroWeapon>();
    schema.Field("trail", &Kunai::trail).Required();
    schema.Field("moveEffect", &Kunai::moveEffect).Required();
    schema.Field("meshRenderer", &Kunai::meshRenderer).Required();
    schema.Field("firstCollisionSounds", &Kunai::firstCollisionSounds);
    schema.Field("collisionSounds", &Kunai::collisionSounds);
    schema.Field("setting_SoundEnable", &Kunai::setting_SoundEnable).Required();
    schema.AfterLoad(&Kunai::CheckSound);
}

void Kunai::UseSkin(const HeroSkins::HeroSkin* heroSkin)
{
    // A skin without one of the materials leaves the one in use, but the colour over lifetime is
    // replaced by every skin.
    if (!heroSkin)
        return;
    if (heroSkin->weaponMaterial)
        meshRenderer->SetMaterial(heroSkin->weaponMaterial);
    if (heroSkin->kunaiChainMaterial)
        trail->material = heroSkin->kunaiChainMaterial;
    moveEffect->colorOverLifetime = heroSkin->kunaiMoveColorOverTime;
}

void Kunai::SetHero(Characters::Hero& hero)
{
    // The base calls PrepareToShoot, which is virtual, so this class's version runs and switches
    // the flight effects off. That needs _audioSource, so OnCreate must have run.
    HeroWeapon::SetHero(hero);
    GetObject().SetRotation(AroundAxis(Forward, AngleInHand));
    trail->SetEnabled(false);
    trail->Clear();
}

void Kunai::PrepareToShoot()
{
    HeroWeapon::PrepareToShoot();
    SetFlyingStraight(false);
    _timer = 0;
}

// Needs a PrepareToShoot since the last throw: with _timer still at SteeredAfterBounce or more,
// OnUpdate would not steer.
void Kunai::Shoot(const Vec3& direction)
{
    HeroWeapon::Shoot(direction);
    SetFlyingStraight(true);
}

void Kunai::OnCreate()
{
    HeroWeapon::OnCreate();
    _audioSource = GetObject().GetComponent<AudioSource>();
}

void Kunai::OnUpdate()
{
    // Drop leaves isGrabbed as it was, so this test comes first; otherwise a dropped kunai would
    // be pulled back to the hand.
    if (IsDrop)
        return;
    if (isGrabbed) {
        GetObject().SetPosition({Vec2{Hero->GetHand(true).GetPosition()}, 0});
        return;
    }
    if (!IsThrowing)
        return;

    if (CollisionCount > 0)
        _timer += DeltaTime();
    if (_timer < SteeredAfterBounce) {
        Rigidbody->SetVelocity(Velocity);
        GetObject().Rotate(Up, DeltaTime() * SpinSpeed);
    }
}

void Kunai::OnCollisionEnter(const Collision& collision)
{
    const Object& struck = collision.other.GetObject();
    if (struck.IsOnLayer(Layer::Shield))
        SoundManager::Instance->PlaySfx(Sfx::ShieldBlock, 1);
    else if (!struck.IsOnLayer(Layer::Wall))
        return;
    // Returning before the count rises keeps the flight straight, and the wall behind stays
    // excepted until a real bounce.
    if (CollisionCount == 0 && ExceptColliderOnFirstCollision == &collision.other)
        return;

    const ContactPoint& contact = collision.points.front();
    // A Velocity of (6.25, 0, 0) against a normal of (-1, 0, 0) becomes (-6.25, 0, 0). Its length
    // never drops here, which is why the loudness test below asks the body for its speed.
    Velocity = glm::reflect(Velocity, contact.normal);
    const bool isFirst = ++CollisionCount == 1;
    if (isFirst)
        SetFlyingStraight(false);
    if (CollisionCount > BouncesAlwaysHeard && glm::length(Rigidbody->GetVelocity()) < QuietestBounce)
        return;
    Managers::VfxManager::Instance->AddEffect(contact.position, EffectType::WallCollision);
    SoundManager::Instance->PlaySfx(isFirst ? firstCollisionSounds : collisionSounds, 1);
}

void Kunai::OnFirstShoot()
{
    HeroWeapon::OnFirstShoot();
    // From then on the chain follows the kunai everywhere, in the hand too, until another hero takes it.
    trail->SetEnabled(true);
}

void Kunai::SetFlyingStraight(bool straight) const
{
    // Setting the velocity once a frame is not enough: gravity would bend the flight in between.
    Rigidbody->useGravity = !straight;
    moveEffect->GetObject().SetActive(straight);
    _audioSource->SetEnabled(straight && setting_SoundEnable.Get());
}

void Kunai::CheckSound() const
{
    ExpectContent(GetObject().GetComponent<AudioSource>() != nullptr, "an AudioSource beside the Kunai");
}

} // namespace Weapons::HeroWeapons
