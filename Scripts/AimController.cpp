/*
 * Runs the aim from press to release. A press on free ground slows time and sets the joystick's
 * middle, each held frame turns the aim line and the hero's look target, and the release throws
 * along that line and lets time go on. OnUpdate picks one of the three steps in a frame, and does
 * nothing while aiming is off, no hero is set or the hero is shooting.
 */
#include "Scripts/AimController.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Input.h"
#include "Scripts/Managers/TimeManager.h"

#include <algorithm>

using namespace Engine;
using Managers::TimeManager;

namespace {

constexpr float AnchorDistance = 20; ///< Pixels.
constexpr float LineStart = 0.25f;   ///< From the chest.
constexpr float LineEnd = 1.5f;
constexpr float PointerDepth = -3;

} // namespace

void AimController::Describe(Schema<AimController>& schema)
{
    schema.Field("pointer", &AimController::pointer).Required();
    schema.Field("lookAtTarget", &AimController::lookAtTarget).Required();
    schema.Field("eventSystem", &AimController::eventSystem).Required();
    schema.Field("graphicRaycaster", &AimController::graphicRaycaster).Required();
    schema.Field("disableAimUiElements", &AimController::disableAimUiElements);
}

void AimController::SetHero(Characters::Hero& hero)
{
    // The look target is handed over once, and Hold then moves that same object.
    _hero = &hero;
    hero.SetLookAtTarget(*lookAtTarget);
}

void AimController::InActiveAim()
{
    active = false;
    _isHolding = false;
    pointer->SetActive(false);
}

void AimController::OnCreate()
{
    if (!Instance)
        Instance = this;
}

void AimController::OnUpdate()
{
    if (!active || !_hero || _hero->IsShooting())
        return;
    const Input& input = Input::Get();
    if (input.PointerWentDown()) {
        if (CheckAimAvailable())
            Press();
        // The frame of the press goes no further, so holding starts with the next one at the
        // earliest.
        return;
    }

    // After the first throw a tap is only a teleport, which leaves the hero in slow motion for the next drag.
    const bool hasMoved = input.GetPointerPosition() != _initMousePos;
    if (!_isHolding || (!hasMoved && !_hero->firstShoot()))
        return;
    if (input.IsPointerDown())
        Hold();
    else if (input.PointerWentUp())
        Release();
}

void AimController::Press()
{
    _isHolding = true;
    TimeManager::Instance->EnableSlowMotion(false);
    pointer->SetActive(false);
    // The touch has to be stored before GetAnchors, which works from it.
    _initMousePos = Input::Get().GetPointerPosition();
    _anchorPos = GetAnchors();
    _hero->SetLookAtActive(true);
}

void AimController::Hold()
{
    std::tie(_from, _to) = GetLinePoints();
    pointer->SetActive(!_hero->IsTeleporting());
    pointer->SetPosition({_from, PointerDepth});
    lookAtTarget->SetPosition({_to, 0});
    _anchorDir = GetAnchorDir();
    pointer->SetUp({_anchorDir, 0});
}

void AimController::Release()
{
    _isHolding = false;
    TimeManager::Instance->DisableSlowMotion(false);
    // The throw follows the line that Hold stored last, not the pointer's place at the release.
    _hero->Shoot({Normalized(_to - _from), 0});
    _hero->SetLookAtActive(false);
    pointer->SetActive(false);
}

bool AimController::CheckAimAvailable() const
{
    // Raycast gives every hit and not just the front one, so a listed element stops the aim even
    // when another graphic covers it.
    return std::ranges::none_of(graphicRaycaster->Raycast(eventSystem->GetPointerPosition()),
                                [this](Object* hit) { return std::ranges::count(disableAimUiElements, Ref(hit)) > 0; });
}

Vec2 AimController::GetAnchors() const
{
    // The direction from the hero's chest to the touch, taken in the world.
    const Vec2 fromChest = Camera::Main()->ScreenToWorld(_initMousePos) - Vec2{_hero->chest->GetPosition()};
    // For a touch at (500, 300) straight to the right of the hero the middle is (480, 300). A
    // finger that has not moved therefore already points right, away from the hero, and the
    // direction is not zero.
    return _initMousePos - Normalized(fromChest) * AnchorDistance;
}

std::pair<Vec2, Vec2> AimController::GetLinePoints() const
{
    const Vec2 chest = _hero->chest->GetPosition();
    // The line leaves a gap at the chest and is 1.25 long, whatever the length of the drag.
    return {chest + _anchorDir * LineStart, chest + _anchorDir * LineEnd};
}

Vec2 AimController::GetAnchorDir() const
{
    // Just the direction from the joystick's middle counts. A longer drag gives finer control of
    // the angle, not a stronger throw.
    return Normalized(Input::Get().GetPointerPosition() - _anchorPos);
}
