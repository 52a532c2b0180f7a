/*
 * Runs the player's loop of throwing, teleporting to the thrown weapon, falling, and landing on
 * floors or walls. Two pieces of state steer it together: _placeType, set by collisions and by
 * Teleport, and the current animation state. A throw raises _throwWeapon, which lets a press start
 * a teleport, and the arrival lowers it again. The timed steps are coroutines waiting on one
 * cancellation source, so a new throw or his death ends them at their next wait. SetWeapon has to
 * run before OnStart, which dresses the weapon too.
 */
#include "Scripts/Characters/Hero.h"

#include "Engine/Platform/Input.h"
#include "Scripts/AimController.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Managers/VibrateManager.h"
#include "Scripts/Utils/Util.h"

#include <algorithm>

using namespace Engine;
using namespace Managers;
using Utils::Util;

namespace Characters {
namespace {

namespace State {
constexpr std::string_view Idle = "Idle";
constexpr std::string_view GroundLanding = "Ground Landing";
constexpr std::string_view GroundIdle = "Ground Idle";
constexpr std::string_view WallLanding = "Wall Landing";
constexpr std::string_view WallSlip = "Wall Slip";
constexpr std::string_view Falling = "Falling";
} // namespace State

constexpr float GroundWindUp = 0.2f;
constexpr float AirWindUp = 0.15f;
constexpr float Recoil = 4;
constexpr float FollowThrough = 0.3f;
constexpr float DepartureTime = TimeManager::GetTime(0.14f);
constexpr float ArrivalTime = TimeManager::GetTime(0.5f);
constexpr float HeadRoom = 0.7f; ///< His chest arrives no nearer than this to a ceiling.
constexpr float RestingSpeed = 0.001f;
constexpr float ClingDragFactor = 2;

std::string NameState(PlaceType place, std::string_view action, std::string_view directionWord)
{
    return fmt::format("{} {}{}{}", NameOf(place), action, directionWord.empty() ? "" : " ", directionWord);
}

} // namespace

void LandingSfx::Describe(Schema<LandingSfx>& schema)
{
    schema.Field("sfx", &LandingSfx::sfx);
}

void Hero::Describe(Schema<Hero>& schema)
{
    schema.Extends<Character>();
    schema.Field("model", &Hero::model).Required();
    schema.Field("leftHand", &Hero::leftHand).Required();
    schema.Field("rightHand", &Hero::rightHand).Required();
    schema.Field("wallSlipEffect", &Hero::wallSlipEffect).Required();
    schema.Field("game_CurrentSkinId", &Hero::game_CurrentSkinId).Required();
    schema.Field("var_ResourceLevelId", &Hero::var_ResourceLevelId).Required();
    schema.Field("disappearSfx", &Hero::disappearSfx);
    schema.Field("appearSfx", &Hero::appearSfx);
    schema.Field("landingSfx", &Hero::landingSfx);
    schema.AfterLoad(&Hero::CheckParts);
}

void Hero::SetWeapon(Weapons::HeroWeapons::HeroWeapon& heroWeapon)
{
    _heroWeapon = &heroWeapon;
    heroWeapon.SetHero(*this);
}

void Hero::UseSkin(int id)
{
    const HeroSkins::HeroSkin* skin = CharacterManager::Instance->GetHeroSkinById(id);
    if (!skin)
        return;
    _heroSkinManager->UseSkin(id);
    _heroWeapon->UseSkin(skin);
    if (skin->shootEffect) {
        if (_shootEffect)
            _shootEffect->GetObject().Destroy();
        _shootEffect = &skin->shootEffect.Instantiate(*chest);
    }
    // The fallback is the sound saved in OnCreate, not the current one, which may still belong to
    // the skin worn before.
    disappearSfx = skin->teleportSfx.empty() ? _defaultDisappearSfx : skin->teleportSfx;
}

void Hero::Flip(bool value)
{
    _flip = value;
    model->SetRotation(AroundAxis(Up, value ? -90 : 90));
}

void Hero::SetLookAtTarget(Object& lookAtTarget)
{
    if (!_lookAtSolver)
        _lookAtSolver = GetObject().GetComponent<LookAtSolver>();
    _lookAtSolver->target = &lookAtTarget;
}

void Hero::SetLookAtActive(bool value)
{
    _lookAtSolver->SetEnabled(value);
}

Task Hero::Shoot(Vec3 direction)
{
    ++_shootCount;
    CancelActions();
    wallSlipEffect->GetObject().SetActive(false);
    _shootDirection = direction;
    // The cancel may have cut a teleport off between departure and arrival. Its jump is completed
    // at once, so that the throw starts from the destination and _teleporting does not stay set.
    if (_teleporting)
        DoTeleport();

    _shooting = true;
    _throwWeapon = false;
    Flip(direction.x <= 0);
    ChangeAnimationStateAcceptDuplicate(GetShootAnimationState(direction), UsualTransition);
    // A kinematic body ignores gravity and forces, so he hangs still through the wind-up.
    Rigidbody->SetKinematic(true);
    co_await Delay(_placeType == PlaceType::Ground ? GroundWindUp : AirWindUp);

    chest->SetUp(direction);
    if (_shootEffect) {
        _shootEffect->GetObject().SetActive(true);
        _shootEffect->Play();
    }
    _heroWeapon->Shoot(_shootDirection);
    _shooting = false;
    _throwWeapon = true;
    // The body has to be dynamic again before the impulse, or the recoil would be lost. A throw
    // along (0, -1, 0) gives an impulse of (0, 4, 0) and lifts him.
    Rigidbody->SetKinematic(false);
    Rigidbody->AddImpulse(_shootDirection * -Recoil);
    co_await Delay(FollowThrough);

    if (_placeType == PlaceType::Air)
        ChangeAnimationState(State::Falling, UsualTransition);
}

void Hero::OnCreate()
{
    Character::OnCreate();
    _lookAtSolver = GetObject().GetComponent<LookAtSolver>();
    _heroSkinManager = GetObject().GetComponent<HeroSkins::HeroSkinManager>();
    _heroSkinManager->renderers = renderers;
    _initDrag = Rigidbody->drag;
    _defaultDisappearSfx = disappearSfx;
    // A level may stand him facing either way, and a wall turns him from where he faces.
    _flip = (model->GetRotation() * Forward).x < 0;
}

void Hero::OnStart()
{
    UseSkin(game_CurrentSkinId.Get());
    EnableOutline();
    ChangeAnimationState(State::Idle, UsualTransition);
    CancelActions();
}

void Hero::OnUpdate()
{
    if (_throwWeapon && !_shooting && Input::Get().PointerWentDown() && AimController::Instance->active)
        Teleport();
}

void Hero::OnCollisionEnter(const Collision& collision)
{
    // The layer is tested first, so only a touch of a wall-layer collider uses up _fistCollision.
    // That first touch is swallowed, and he starts without a landing.
    if (!collision.other.GetObject().IsOnLayer(Layer::Wall) || std::exchange(_fistCollision, false))
        return;

    const auto touches = [&](PositionType side) {
        return std::ranges::any_of(collision.points, [&](const ContactPoint& point) {
            return GetPositionType(point.position, collision.other) == side;
        });
    };
    // One point on top is enough to land, even if others touch a side. Contacts from below or away
    // from the edges leave his place as it was.
    if (touches(PositionType::Above)) {
        _placeType = PlaceType::Ground;
        GroundLanding();
    } else if (touches(PositionType::Left) || touches(PositionType::Right)) {
        _placeType = PlaceType::Wall;
        // Scaled from the saved drag, not the current one, so repeated touches do not build up:
        // 0.5 becomes 1 each time.
        Rigidbody->drag = _initDrag * ClingDragFactor;
        Flip(!_flip);
        WallLanding();
    }
}

// Catches a fall or a slip that has come to a halt although no contact counted as a landing.
// Setting Ground makes both conditions false, so the landing is not started again at the next
// step.
void Hero::OnCollisionStay(const Collision&)
{
    const bool isFalling = _placeType == PlaceType::Air && CurrentAnimationState == State::Falling;
    if ((isFalling || IsClinging()) && glm::length(Rigidbody->GetVelocity()) <= RestingSpeed) {
        _placeType = PlaceType::Ground;
        GroundLanding();
    }
}

// When a throw or a teleport takes him off the wall, it has already changed the animation or the
// place. IsClinging is then false, and the pose is left alone.
void Hero::OnCollisionExit(Engine::Collider*)
{
    if (!IsClinging())
        return;
    ChangeAnimationState(State::Falling, UsualTransition);
    Rigidbody->drag = _initDrag;
    wallSlipEffect->GetObject().SetActive(false);
}

void Hero::Die()
{
    constexpr float CameraBlendTime = 0.5f;
    CancelActions();
    SetLookAtActive(false);
    AimController::Instance->InActiveAim();
    Character::Die();
    SoundManager::Instance->PlaySfx(Sfx::HeroDead, 1);
    TimeManager::Instance->SlowMotionWhenCharacterDead();
    _heroWeapon->Drop();
    CameraManager::Instance->EnableHeroCmCamera(CameraBlendTime);
}

std::vector<std::string_view> Hero::BodyPartNames() const
{
    return {"Shoulder_L", "Shoulder_R", "Head_M", "Hip_L", "Hip_R"};
}

void Hero::CheckParts() const
{
    const Object& object = GetObject();
    ExpectContent(object.GetComponent<RigidBody>() && object.GetComponent<LookAtSolver>() &&
                      object.GetComponent<HeroSkins::HeroSkinManager>(),
                  "a RigidBody, a LookAtSolver and a HeroSkinManager beside the Hero");
}

// The sides come first, so he clings to the very corner of a ledge rather than standing on it.
PositionType Hero::GetPositionType(const Vec3& position, const Engine::Collider& col)
{
    // Contact points may lie slightly inside the bounds. On a box from (0, 0) to (2, 1), the point
    // (1, 0.97) is Above, since 0.97 is at least 0.95, while (1, 0.5) is Unknown.
    constexpr float Margin = 0.05f;
    const Bounds bounds = col.GetBounds();
    if (position.x <= bounds.min.x + Margin)
        return PositionType::Left;
    if (position.x >= bounds.max.x - Margin)
        return PositionType::Right;
    if (position.y <= bounds.min.y + Margin)
        return PositionType::Bottom;
    if (position.y >= bounds.max.y - Margin)
        return PositionType::Above;
    return PositionType::Unknown;
}

bool Hero::IsClinging() const
{
    return _placeType == PlaceType::Wall &&
           (CurrentAnimationState == State::WallSlip || CurrentAnimationState == State::WallLanding);
}

Task Hero::GroundLanding()
{
    // The recoil of a throw from the ground is a landing too. The first throw is given time to be seen.
    constexpr float FirstThrowPause = 0.25f;
    PlayLandingSfx();
    if (_shootCount == 1)
        co_await Delay(FirstThrowPause);
    co_await ChangeAndWaitAnimationState(State::GroundLanding, _tokenSource.GetToken(), UsualTransition);
    // Teleport does not cancel this routine, so he may be in the air by now, and the idle pose
    // would cut into the teleport's own.
    if (_placeType != PlaceType::Air)
        ChangeAnimationState(State::GroundIdle, UsualTransition);
}

Task Hero::WallLanding()
{
    constexpr float ClipOverWait = 1.5f;
    constexpr float SlipTransition = 0.5f;
    PlayLandingSfx();
    if (const AnimationClip* clip = FindClip(State::WallLanding)) {
        ChangeAnimationState(State::WallLanding, UsualTransition);
        // Two thirds of the clip: one of 0.9 s gives way after 0.6 s.
        co_await Delay(clip->GetLength() / ClipOverWait);
    }
    // During the wait OnCollisionExit may have made him fall, or OnCollisionStay may have put him
    // on the ground. Slipping now would override that pose.
    if (CurrentAnimationState != State::Falling && CurrentAnimationState != State::GroundLanding) {
        ChangeAnimationState(State::WallSlip, SlipTransition);
        wallSlipEffect->GetObject().SetActive(true);
    }
}

void Hero::PlayLandingSfx() const
{
    if (!landingSfx.empty())
        SoundManager::Instance->PlaySfx(landingSfx[Util::GetMapIndex(var_ResourceLevelId.Get(), landingSfx.size())].sfx,
                                        1);
}

Task Hero::Teleport()
{
    constexpr float FallTransition = 2;
    _teleporting = true;
    // The goal is fixed before PrepareToShoot touches the weapon, and kept in a member so that a
    // throw which cancels the wait below can still complete the jump.
    _targetTeleportPosition = GetAvailablePositionToTeleport(_heroWeapon->GetObject().GetPosition());
    wallSlipEffect->GetObject().SetActive(false);
    // Set before the animation names are built, so both are named for the air even when he leaves
    // from a wall or the ground.
    _placeType = PlaceType::Air;
    _heroWeapon->PrepareToShoot();
    Rigidbody->drag = _initDrag;

    const std::pair<std::string, std::string> states = GetTeleportAnimationStates(_shootDirection);
    VfxManager::Instance->AddFlashDisappearEffect(GetObject().GetPosition());
    SoundManager::Instance->PlaySfx(disappearSfx, 1);
    ChangeAnimationStateAcceptDuplicate(states.first, 0);
    co_await Delay(DepartureTime);

    DoTeleport();
    ChangeAnimationStateAcceptDuplicate(states.second, UsualTransition);
    co_await Delay(ArrivalTime);

    if (_placeType == PlaceType::Air)
        ChangeAnimationState(State::Falling, FallTransition);
}

// Reached from Teleport after the departure, or early from Shoot. With no goal set only the flags
// are cleared, and the goal is emptied after use so that he is not moved twice.
void Hero::DoTeleport()
{
    constexpr float ShakeIntensity = 0.5f;
    constexpr float ShakeTime = 0.05f;
    _throwWeapon = false;
    _teleporting = false;
    if (!_targetTeleportPosition)
        return;

    GetObject().SetPosition(*_targetTeleportPosition);
    _targetTeleportPosition.reset();
    VfxManager::Instance->AddFlashAppearEffect(chest->GetPosition());
    SoundManager::Instance->PlaySfx(appearSfx, 1);
    _heroWeapon->SetGrabbed(true);
    if (!CameraManager::Instance->CheckObjectIsVisible(Collider.Get())) {
        CameraManager::Instance->Shake(ShakeIntensity, ShakeTime);
        VibrateManager::Instance->Vibrate(HapticPreset::LightImpact);
    }
}

// The weapon's position becomes that of his chest, pushed down if a ceiling is near. With pos.y 5
// and a ceiling at 5.3, the chest goes to 5.3 - 0.7 = 4.6; a chest 1 above his origin then puts
// him at 3.6.
Vec3 Hero::GetAvailablePositionToTeleport(Vec3 pos) const
{
    if (const auto ceiling = Util::GetRaycastHit(pos, Up, Layer::Wall); ceiling && ceiling->distance <= HeadRoom)
        pos = ceiling->point - Up * HeadRoom;
    return {pos.x, pos.y - chest->GetLocalPosition().y, 0};
}

// The angle is measured from straight up, so left and right give the same word: (1, 1) is 45
// degrees and "Up", (1, 0) is 90 and empty, (0, -1) is 180 and "Down". Exactly 60 still counts as
// "Up" and 120 as level.
std::string_view Hero::GetStringDirection(const Vec3& direction)
{
    constexpr float MostUpward = 60;
    constexpr float MostLevel = 120;
    const float angle = AngleBetween(direction, Up);
    return angle <= MostUpward ? "Up" : angle <= MostLevel ? "" : "Down";
}

std::string Hero::GetShootAnimationState(const Vec3& direction) const
{
    const PlaceType place = _placeType == PlaceType::Wall ? PlaceType::Air : _placeType;
    return NameState(place, "Shoot", GetStringDirection(direction));
}

std::pair<std::string, std::string> Hero::GetTeleportAnimationStates(const Vec3& direction) const
{
    const std::string_view word = GetStringDirection(direction);
    return {NameState(_placeType, "Rush", word), NameState(_placeType, "Appear", word)};
}

} // namespace Characters
