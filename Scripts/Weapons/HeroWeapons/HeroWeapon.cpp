/*
 * Moves a thrown weapon between two states, held and loose. PrepareToShoot, which SetHero also
 * calls, makes the body kinematic and turns the mesh collider off; Shoot and Drop do the reverse.
 * Trigger hits count only while IsThrowing is set, which Shoot does and PrepareToShoot undoes.
 * SetHero has to come before Shoot, which starts the flight from the hero's chest.
 */
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

#include "Scripts/Blocks/Bomb.h"
#include "Scripts/Blocks/BreakableBox.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;
using Managers::SoundManager;

namespace Weapons::HeroWeapons {

void HeroWeapon::Describe(Schema<HeroWeapon>& schema)
{
    schema.Field("meshCollider", &HeroWeapon::meshCollider).Required();
    schema.Field("outline", &HeroWeapon::outline).Required();
    schema.Field("throwAudioClips", &HeroWeapon::throwAudioClips);
    schema.Field("damageAudioClips", &HeroWeapon::damageAudioClips);
    schema.AfterLoad(&HeroWeapon::CheckBody);
}

void HeroWeapon::SetHero(Characters::Hero& hero)
{
    Hero = &hero;
    PrepareToShoot();
    SetGrabbed(true);
    GetObject().SetPosition({Vec2{hero.chest->GetPosition()}, 0});
    IsFirstShoot = true;
}

void HeroWeapon::Drop()
{
    // IsThrowing outlasts the flight, so a weapon at rest after a throw is left alone too. One
    // back in the hand can still drop.
    if (!isGrabbed && IsThrowing)
        return;
    IsDrop = true;
    SetLoose(true);
}

void HeroWeapon::PrepareToShoot()
{
    IsPrepare = true;
    IsDrop = false;
    IsThrowing = false;
    CollisionCount = 0;
    SetLoose(false);
}

void HeroWeapon::Shoot(const Vec3& direction)
{
    if (IsFirstShoot)
        OnFirstShoot();
    IsPrepare = false;
    IsThrowing = true;
    SetGrabbed(false);

    // The move comes first because the ray below starts from the weapon's own position.
    GetObject().SetPosition(Hero->chest->GetPosition());
    const auto behind = Utils::Util::GetRaycastHit(GetObject().GetPosition(), -direction, Layer::Wall);
    // A throw along (1, 0, 0) looks for a wall along (-1, 0, 0). Null means that no contact is
    // excepted.
    ExceptColliderOnFirstCollision = behind ? behind->collider : nullptr;

    SetLoose(true);
    // Kept apart from the body's own velocity, so that a subclass can restore or reflect it after
    // physics has changed the body's.
    Velocity = direction * Speed;
    GetObject().SetUp(direction);
    Rigidbody->SetVelocity(Velocity);
    Rigidbody->SetAngularVelocity(Vec3{0});
    SoundManager::Instance->PlaySfx(throwAudioClips, 1);
}

void HeroWeapon::OnCreate()
{
    Rigidbody = GetObject().GetComponent<RigidBody>();
}

void HeroWeapon::OnTriggerEnter(Collider& other)
{
    if (!IsThrowing)
        return;
    const Object& struck = other.GetObject();
    if (struck.HasTag("Enemy")) {
        auto* enemy = struck.GetComponent<Characters::Enemy>();
        // The cast of a null enemy gives null, so a tagged object without an Enemy component falls
        // through both branches.
        if (auto* boss = dynamic_cast<Characters::EnemyProperties::IBoss*>(enemy)) {
            boss->AddDamage();
        } else if (enemy) {
            enemy->SetDeadAndDismemberedBody(GetObject().GetPosition());
            SoundManager::Instance->PlaySfx(damageAudioClips, 1);
        }
    } else if (struck.HasTag("WoodBox")) {
        if (auto* box = struck.GetComponent<Blocks::BreakableBox>())
            box->Break(GetObject().GetPosition());
    } else if (struck.HasTag("Bomb")) {
        if (auto* bomb = struck.GetComponent<Blocks::Bomb>())
            bomb->Explosion();
    }
}

// An override has to call this one: it clears IsFirstShoot, without which every later throw would
// count as a first.
void HeroWeapon::OnFirstShoot()
{
    constexpr float CameraBlendTime = 0.3f;
    Managers::CameraManager::Instance->EnableMainCmCamera(CameraBlendTime);
    IsFirstShoot = false;
}

void HeroWeapon::EnableOutline() const
{
    outline->Show(Black, 1);
}

void HeroWeapon::SetLoose(bool loose) const
{
    meshCollider->SetEnabled(loose);
    Rigidbody->SetKinematic(!loose);
}

void HeroWeapon::CheckBody() const
{
    ExpectContent(GetObject().GetComponent<RigidBody>() != nullptr, "a RigidBody beside the weapon");
}

} // namespace Weapons::HeroWeapons
