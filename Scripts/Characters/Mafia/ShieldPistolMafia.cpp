/*
 * Fires a fixed volley of bullets when a patrolling enemy reaches an end that it guards.
 * OnMoveComplete decides whether the end counts, StartVolley replaces any volley under way, and
 * Volley stops the patrol, aims, fires the bullets one by one and sends the enemy walking again.
 * Die stops the routine through its handle, so the waits in Volley are not followed by death
 * checks of their own. Volley leaves the shield as it is, and Die drops it.
 */
#include "Scripts/Characters/Mafia/ShieldPistolMafia.h"

#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Characters/PropertyBinding.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Utils/PlayPlane.h"
#include "Scripts/Weapons/EnemyWeapons/BulletPistol.h"
#include "Scripts/Weapons/EnemyWeapons/Gun.h"

using namespace Engine;

namespace Characters::Mafia {
namespace {

constexpr float AtTheEnd = 0.01f;       ///< How near a patrol end counts as there.
constexpr float TakeAim = 0.5f;         ///< Seconds of game time from stopping to the first shot.
constexpr float BetweenShots = 0.6f;    ///< Seconds of game time.
constexpr float HoldAfterVolley = 1.0f; ///< Seconds of game time in the firing pose after the last shot.
constexpr float RestAfterVolley = 2.0f; ///< Seconds of game time idling before the patrol goes on.

} // namespace

void ShieldPistolMafia::Describe(Schema<ShieldPistolMafia>& schema)
{
    schema.Extends<Enemy>();
    schema.Field("bullets", &ShieldPistolMafia::bullets).Required();
    schema.Field("font", &ShieldPistolMafia::font).Required();
    schema.Field("shootDirectionType", &ShieldPistolMafia::shootDirectionType);
    schema.Field("attackSfx", &ShieldPistolMafia::attackSfx);
    schema.AfterLoad(&ShieldPistolMafia::CheckParts);
}

void ShieldPistolMafia::OnMoveComplete()
{
    if (shootDirectionType == ShootDirectionType::Both) {
        StartVolley();
        return;
    }
    const std::vector<Vec3>& ends = _movable->movingPositions;
    // With fewer than two positions there is no left or right to tell apart, so only Both fires in
    // that case.
    if (ends.size() < 2)
        return;
    // The list may hold its ends in either order, so they are told apart by x: with x of 2 and
    // then 8, 2 > 8 is false, and the second entry becomes the right end.
    const bool firstIsRight = ends[0].x > ends[1].x;
    const Vec3& right = firstIsRight ? ends[0] : ends[1];
    const Vec3& left = firstIsRight ? ends[1] : ends[0];
    const Vec3& guarded = shootDirectionType == ShootDirectionType::Right ? right : left;
    if (glm::distance(GetObject().GetPosition(), guarded) <= AtTheEnd)
        StartVolley();
}

void ShieldPistolMafia::OnCreate()
{
    Enemy::OnCreate();
    _movable = BindProperty<EnemyProperties::Movable>(*this);
    _shieldable = BindProperty<EnemyProperties::Shieldable>(*this);
    for (const Ref<Weapons::EnemyWeapons::BulletPistol>& bullet : bullets)
        bullet->SetEnemy(*this);
}

void ShieldPistolMafia::Die()
{
    // Stopped first, so that no waiting shot or return to the patrol comes after death.
    _attackCoroutine.Stop();
    Enemy::Die();
    _shieldable->DropShield();
    _movable->CancelActions();
}

void ShieldPistolMafia::CheckParts() const
{
    ExpectContent(GetObject().GetComponent<EnemyProperties::Movable>() != nullptr, "a Movable beside it");
    ExpectContent(GetObject().GetComponent<EnemyProperties::Shieldable>() != nullptr, "a Shieldable beside it");
    ExpectContent(Gun() != nullptr, "a pistol (a Gun) as its \"enemyWeapon\"");
    ExpectContent(!bullets.empty(), "at least one of \"bullets\"");
}

void ShieldPistolMafia::StartVolley()
{
    _attackCoroutine.Stop();
    _attackCoroutine = StartRoutine(Volley());
}

Routine ShieldPistolMafia::Volley()
{
    if (isDead)
        co_return;
    _movable->CancelActions();
    ChangeAnimationState(NameOf(AnimationType::Aim), UsualTransition);
    // Two bullets, for example, take 0.5 + 2 x 0.6 + 1.0 + 2.0 = 4.7 seconds from here to the
    // patrol. The wait of 0.6 also follows the last shot, so Idle comes 1.6 seconds after it.
    co_await Seconds(TakeAim);
    for (const Ref<Weapons::EnemyWeapons::BulletPistol>& bullet : bullets) {
        bullet->Prepare();
        ChangeAnimationStateAcceptDuplicate(NameOf(AnimationType::Shoot), UsualTransition);
        // The shots are fired all the same: they are only not heard off screen.
        if (Managers::CameraManager::Instance->CheckObjectIsVisible(Collider.Get()))
            Managers::SoundManager::Instance->PlaySfx(attackSfx, 1);
        Gun()->Shoot();
        const Vec3 muzzle = Utils::OnPlane(Gun()->GetGunTip()->GetPosition());
        // The bullet is an object of its own, so it is brought to the muzzle, laid on the play
        // plane, before it is launched from there.
        bullet->GetObject().SetPosition(muzzle);
        bullet->Shoot(shootDirection(), muzzle);
        co_await Seconds(BetweenShots);
    }
    co_await Seconds(HoldAfterVolley);
    ChangeAnimationState(NameOf(AnimationType::Idle), UsualTransition);
    co_await Seconds(RestAfterVolley);
    _movable->CheckToMove();
}

Vec3 ShieldPistolMafia::shootDirection() const
{
    return Utils::FlatDirection(chest->GetPosition(), font->GetPosition());
}

Weapons::EnemyWeapons::Gun* ShieldPistolMafia::Gun() const
{
    return GetEnemyWeapon<Weapons::EnemyWeapons::Gun>();
}

} // namespace Characters::Mafia
