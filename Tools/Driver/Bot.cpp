#include "Tools/Driver/Bot.h"

#include "Engine/Platform/Device.h"
#include "Scripts/AimController.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Panels/TutorialPanel.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tools/Driver/RoomMap.h"

#include <algorithm>

using namespace Engine;
using namespace Managers;

namespace Driver {
namespace {

constexpr int FramesOfAim = 3;    ///< The aim line trails the finger by two frames.
constexpr float StickOffset = 20; ///< Pixels from the first touch back to the middle of the aim's joystick.

const Characters::Hero& GetHero()
{
    return *LevelManager::Instance->currentHero;
}

Vec2 GetChest()
{
    return GetHero().chest->GetPosition();
}

const Weapons::HeroWeapons::HeroWeapon& GetKunai()
{
    return WeaponManager::Instance->GetCurrentHeroWeapon();
}

/// The chests of the living enemies, the nearest first.
std::vector<Vec2> FindEnemies()
{
    std::vector<Vec2> chests;
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies) {
        if (enemy && !enemy->isDead)
            chests.emplace_back(enemy->chest->GetPosition());
    }
    std::ranges::stable_sort(chests, {}, [](const Vec2& chest) { return glm::distance(chest, GetChest()); });
    return chests;
}

/// Where the globs in flight are: fired and not yet burst.
std::vector<Vec2> FindGlobs()
{
    std::vector<Vec2> globs;
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies) {
        const auto* missile = enemy ? enemy->GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeaponMissile>() : nullptr;
        if (missile && missile->isRelease && !missile->isDestroy)
            globs.emplace_back(missile->GetObject().GetPosition());
    }
    return globs;
}

/// A living boss is behind his shield, or on his way to his next point: a throw now is wasted.
bool IsBossGuarded()
{
    using Characters::EnemyProperties::Boss;
    return std::ranges::any_of(LevelManager::Instance->currentEnemies, [](const Ref<Characters::Enemy>& enemy) {
        const Boss* boss =
            enemy && !enemy->isDead ? enemy->GetObject().GetComponentBelow<Boss>(Search::IncludeInactive) : nullptr;
        return boss && (boss->invulnerable || boss->isMoving);
    });
}

/// A tutorial's card is up. Once closed it stays up in its corner, and after a retry it shows its close control again.
bool IsTutorialCardUp()
{
    const Ref<Level>& level = LevelManager::Instance ? LevelManager::Instance->currentLevel : nullptr;
    return level && level->GetObject().GetComponentBelow<Panels::TutorialPanel>() != nullptr;
}

} // namespace

void Bot::CloseTutorialCard(Playtest& game, float seconds)
{
    constexpr const char* Close = "Tutorial/Close";
    const double end = Clock::Get().GetGameTime() + seconds;
    const auto offered = [&] { return std::ranges::count(Playtest::FindControls(), Close, &Control::name) > 0; };
    while (!CanPlay() && IsTutorialCardUp() && !offered() && Clock::Get().GetGameTime() < end)
        game.RunFrames(1);
    if (!CanPlay() && offered())
        game.Tap(Close);
}

bool Bot::CanPlay()
{
    // A revive is paid for beneath the advertisement, which the player has yet to close.
    return AimController::Instance && AimController::Instance->active && !Playtest::IsAdUp();
}

void Bot::Play(float seconds)
{
    _deadline = Clock::Get().GetRealTime() + seconds;
    CloseTutorialCard(_game);
    while (IsPlaying()) {
        const std::vector<Vec2> globs = FindGlobs();
        _dodged = _dodged && !globs.empty();
        if (!_dodged && !globs.empty()) {
            Dodge(globs.front());
        } else if (IsBossGuarded()) {
            if (GetKunai().isGrabbed || GetHero().IsShooting())
                _game.RunFrames(1);
            else
                GoToKunai();
        } else {
            Vec2 target{0};
            ThrowAt([&] { return target = ChooseTarget(); });
            FollowKunai(target);
        }
    }
}

void Bot::Dodge(const Vec2& glob)
{
    _dodged = true;
    if (!GetKunai().isGrabbed) {
        GoToKunai();
        return;
    }
    constexpr float Aside = 0.45f; // Seconds of game time for the kunai to get clear of the glob's blast.
    constexpr float Room = 1.5f;   // Units of open space the throw needs beside the hero.
    const RoomMap room;
    const Vec2 chest = GetChest();
    const Vec2 path = chest - glob;
    Vec2 across = Normalized(Vec2{-path.y, path.x});
    // Toward the middle of the level, where there is room, unless a wall stands that way.
    if (across.x * (chest.x - room.GetBounds().GetCenter().x) > 0)
        across = -across;
    if (!room.IsClear(chest, chest + across * Room) && room.IsClear(chest, chest - across * Room))
        across = -across;
    const Vec2 aside = chest + across * Room;
    ThrowAt([&] { return aside; });
    const double end = Clock::Get().GetGameTime() + Aside;
    while (IsPlaying() && Clock::Get().GetGameTime() < end)
        _game.RunFrames(1);
    GoToKunai();
}

void Bot::GoToKunai()
{
    constexpr double Patience = 1; // Seconds of game time for the kunai to come back into the hand.
    while (IsPlaying() && GetHero().IsShooting())
        _game.RunFrames(1);
    if (!IsPlaying() || GetKunai().isGrabbed)
        return;
    if (Input::Get().IsPointerDown())
        _game.Release();
    const Vec2 screen = Device::Get().GetScreenSize();
    _game.Press(screen * Vec2{0.5f, 0.4f});
    _game.Release();
    const double end = Clock::Get().GetGameTime() + Patience;
    while (IsPlaying() && !GetKunai().isGrabbed && Clock::Get().GetGameTime() < end)
        _game.RunFrames(1);
}

bool Bot::IsUnmetGlobInFlight() const
{
    return !_dodged && !FindGlobs().empty();
}

void Bot::ThrowAt(const std::function<Vec2()>& getTarget)
{
    while (IsPlaying() && GetHero().IsShooting())
        _game.RunFrames(1);
    if (Input::Get().IsPointerDown())
        _game.Release();

    // Far from the hero, so that it is plain where the middle of the joystick will be.
    const Vec2 screen = Device::Get().GetScreenSize();
    const Vec2 chest = Camera::Main()->WorldToScreen(GetChest());
    const Vec2 touch = screen * Vec2{0.5f, chest.y < screen.y / 2 ? 0.68f : 0.32f};
    const Vec2 stick = touch - Normalized(touch - chest) * StickOffset;
    _game.Press(touch);
    while (IsPlaying() && !GetKunai().isGrabbed)
        _game.RunFrames(1);

    // Once begun an aim is finished, even past the deadline: letting go throws the kunai anyway.
    for (int frame = 0; frame < FramesOfAim && CanPlay(); ++frame)
        _game.Move(stick + Normalized(getTarget() - GetChest()) * screen.x * 0.4f);
    _game.Release();
    ++_throws;
    while (IsPlaying() && GetHero().IsShooting())
        _game.RunFrames(1);
}

Vec2 Bot::ChooseTarget()
{
    const RoomMap room;
    const std::vector<Vec2> enemies = FindEnemies();
    const auto findInSight = [&](const Vec2& from) {
        return std::ranges::find_if(enemies, [&](const Vec2& enemy) { return room.IsClear(from, enemy); });
    };
    if (const auto enemy = findInSight(GetChest()); enemy != enemies.end())
        return *enemy;

    // The hero sinks while he aims, so a place is good only if the view from a little lower is clear too.
    constexpr Vec2 Sinking{0, -0.3f};
    return room.FindNextStop(GetChest(), [&](const Vec2& place) {
        return findInSight(place) != enemies.end() && findInSight(place + Sinking) != enemies.end();
    });
}

void Bot::FollowKunai(const Vec2& target)
{
    constexpr double Patience = 0.1; // Seconds of game time without getting nearer: it has passed, or bounced.
    constexpr float Arrived = 0.12f;
    float nearest = std::numeric_limits<float>::max();
    double lastGain = Clock::Get().GetGameTime();
    while (IsPlaying() && nearest > Arrived && Clock::Get().GetGameTime() - lastGain < Patience &&
           !IsUnmetGlobInFlight()) {
        _game.RunFrames(1);
        if (const float distance = glm::distance(Vec2{GetKunai().GetObject().GetPosition()}, target);
            distance < nearest) {
            nearest = distance;
            lastGain = Clock::Get().GetGameTime();
        }
    }
}

bool Bot::IsPlaying() const
{
    return CanPlay() && Clock::Get().GetRealTime() < _deadline;
}

} // namespace Driver
