#include "Tools/Driver/Bot.h"

#include "Engine/Core/Names.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/LayerTable.h"
#include "Scripts/AimController.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/Mafia/BossJetpackLaser.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Panels/TutorialPanel.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tools/Driver/RoomMap.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Managers;

namespace Driver {
namespace {

constexpr int FramesOfAim = 3;    ///< The aim line trails the finger by two frames.
constexpr Vec2 Sinking{0, -0.3f}; ///< How far the hero may sink in the air while he aims.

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

Vec2 GetKunaiPosition()
{
    return GetKunai().GetObject().GetPosition();
}

/// A shot in flight, fired and not yet ended, and who fired it.
struct Shot {
    const Weapons::EnemyWeapons::EnemyWeaponMissile* missile;
    const Characters::Enemy* owner;
    bool fromBoss;
};

bool IsBoss(const Characters::Enemy& enemy)
{
    return enemy.GetObject().GetComponentBelow<Characters::EnemyProperties::Boss>(Search::IncludeInactive) != nullptr;
}

std::vector<Shot> FindShots()
{
    std::vector<Shot> shots;
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies) {
        const auto* missile = enemy ? enemy->GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeaponMissile>() : nullptr;
        if (missile && missile->isRelease && !missile->isDestroy)
            shots.push_back({missile, enemy.Get(), IsBoss(*enemy)});
    }
    return shots;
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

/// A living boss sweeps the floor with a beam from his jetpack.
bool IsSweptByBoss()
{
    return std::ranges::any_of(LevelManager::Instance->currentEnemies, [](const Ref<Characters::Enemy>& enemy) {
        return enemy && !enemy->isDead && dynamic_cast<const Characters::Mafia::BossJetpackLaser*>(enemy.Get());
    });
}

int CountLiving()
{
    return int(std::ranges::count_if(LevelManager::Instance->currentEnemies,
                                     [](const Ref<Characters::Enemy>& enemy) { return enemy && !enemy->isDead; }));
}

/// A tutorial's card is up. Once closed it stays up in its corner, and after a retry it shows its close control again.
bool IsTutorialCardUp()
{
    const Ref<Level>& level = LevelManager::Instance ? LevelManager::Instance->currentLevel : nullptr;
    return level && level->GetObject().GetComponentBelow<Panels::TutorialPanel>() != nullptr;
}

/// Where a hero at `chest`, carried sideways at `speed` units a second by the kick of a throw, stops: as far as the
/// air lets him go, short of the first wall on the way.
Vec2 FindDrift(const RoomMap& room, const Vec2& chest, float speed)
{
    constexpr float Drag = 1.7f;    // The share of his speed that he loses a second in the air.
    constexpr float Footing = 0.3f; // Units short of a wall that the kick of a throw carries him.
    for (float way = speed / Drag; std::abs(way) > Footing; way -= std::copysign(Footing, way)) {
        if (room.IsClear(chest, chest + Vec2{way, 0}))
            return chest + Vec2{way - std::copysign(Footing, way), 0};
    }
    return chest;
}

/// The hero is within reach of a blow, or nothing harms him where he is but his fall, or the kick of his throw, will
/// take him onto spikes, into a beam or within reach of a blow; and the kunai, at `kunai`, is far enough off to get him
/// clear.
bool IsFallingIntoDanger(const RoomMap& room, const Vec2& kunai)
{
    constexpr float Clear = 1; // Units.
    const Vec2 chest = GetChest();
    // The kick of his own throw carries him on sideways, perhaps into the reach of a blow.
    const RigidBody* body = GetHero().GetRigidBody();
    const Vec2 landing = FindDrift(room, chest, body ? body->GetVelocity().x : 0);
    const bool safe = room.IsSafeLanding(chest, Timing::Now) && room.IsSafeLanding(landing, Timing::Now);
    // Already within reach of a blow, he goes before it lands; a beam's path he leaves by its own clock.
    const char* danger = room.FindDanger(chest);
    const bool struck = danger && std::string_view(danger) == "a blow";
    return (struck || (!danger && !safe)) && glm::distance(kunai, chest) > Clear;
}

/// Spikes lie somewhere on the floors below `chest`, where a kunai that missed may come to rest.
bool IsOverSpikes(const RoomMap& room, const Vec2& chest)
{
    constexpr float Step = 0.25f; // Units across the room.
    const Rect& bounds = room.GetBounds();
    const int steps = static_cast<int>(std::ceil((bounds.max.x - bounds.min.x) / Step - 0.5f));
    for (int step = 0; step < steps; ++step) {
        const float x = bounds.min.x + (static_cast<float>(step) + 0.5f) * Step;
        const char* danger = room.FindDanger(room.FindRest({x, chest.y}));
        if (danger && std::string_view(danger) == "spikes")
            return true;
    }
    return false;
}

/// How fast the hero is moving, in units a second.
Vec2 GetVelocity()
{
    const RigidBody* body = GetHero().GetRigidBody();
    return body ? Vec2{body->GetVelocity()} : Vec2{0};
}

/// From `from` to `point`, as far as a kunai gets before a wall, and no further than `length`.
Vec2 ReachToward(const RoomMap& room, const Vec2& from, const Vec2& direction, float length)
{
    constexpr float Step = 0.25f;
    constexpr float Shortest = 0.3f;
    for (int step = 0; length - float(step) * Step > Shortest; ++step) {
        const float reach = length - float(step) * Step;
        if (room.IsClear(from, from + direction * reach))
            return from + direction * reach;
    }
    return from;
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
        if (const std::optional<Threat> threat = FindThreat()) {
            Dodge(*threat);
        } else if (IsBossGuarded()) {
            constexpr float Close = 1.6f; // Units from a beam that sweeps: time to leave.
            const RoomMap room(&_beamClock);
            const bool exposed = IsSweptByBoss() && !room.IsSheltered(GetChest());
            if (GetKunai().isGrabbed && !GetHero().IsShooting() &&
                (exposed || room.FindBeamDistance(GetChest()) < Close))
                Flee();
            else if (GetKunai().isGrabbed || GetHero().IsShooting() ||
                     !room.IsSafeLanding(GetKunaiPosition(), Timing::Now))
                RunFrame();
            else
                GoToKunai();
        } else {
            TakeTurn();
        }
    }
}

void Bot::TakeTurn()
{
    // Plans are made from where the hero will throw, so he goes to the kunai first.
    if (!GetKunai().isGrabbed) {
        GoToKunaiSafely();
        return;
    }
    const RoomMap room(&_beamClock);
    const Vec2 chest = GetChest();
    // A throw that missed from here will miss again: a shield that turns it, a guess of a bounce gone wrong. And one
    // whose kick carries the hero into a beam's path as it lights is not worth its kill.
    constexpr float Kick = 4;        // Units a second of the throw's recoil, against it.
    constexpr float KickTime = 0.8f; // Seconds of game time that it carries him before the next teleport.
    const Vec2 velocity = GetVelocity();
    const auto isUntried = [&](const Vec2& direction) {
        const bool missed = std::ranges::any_of(_missed, [&](const std::pair<Vec2, Vec2>& missed) {
            return glm::distance(missed.first, chest) < 0.3f && glm::dot(missed.second, direction) > 0.9995f;
        });
        return !missed && !room.IsLitSoon(chest, velocity - Normalized(direction) * Kick, KickTime);
    };
    Flight best = room.FindStraightThrow(chest, isUntried);
    // A bank shot misses more often than a straight throw: not from above the reach of a blow, where a miss drops him,
    // nor one whose kick carries him over it, and off no more than one wall above spikes, where a kunai that missed may
    // come to rest among them.
    const auto isStruckAt = [&](const Vec2& place) {
        const char* danger = room.FindDanger(room.FindRest(place));
        return danger && std::string_view(danger) == "a blow";
    };
    const auto isWorthBanking = [&](const Vec2& direction) {
        return isUntried(direction) && !isStruckAt(FindDrift(room, chest, (velocity - Normalized(direction) * Kick).x));
    };
    if (best.kills.empty() && !isStruckAt(chest))
        best = room.FindBankShot(chest, isWorthBanking);
    if (best.bounces > 1 && IsOverSpikes(room, chest))
        best = {};
    if (!best.kills.empty()) {
        const int living = CountLiving();
        if (best.bounces == 0) {
            // Straight throws follow their enemy as the hero sinks.
            ThrowAlong([&] {
                const Flight now = RoomMap(&_beamClock).FindStraightThrow(GetChest(), isUntried);
                return now.kills.empty() ? best.direction : now.direction;
            });
        } else {
            ThrowAlong([&] { return best.direction; });
        }
        if (!FollowKill(best.kills, living))
            _missed.emplace_back(chest, best.direction);
        return;
    }

    // A place with a straight throw at an enemy, or at a bomb beside one, from there and from a little lower.
    const auto isGoal = [&](const Vec2& place) {
        return room.HasStraightThrow(place) && room.HasStraightThrow(place + Sinking);
    };
    const Vec2 stop = room.FindNextStop(chest, isGoal);
    if (stop != chest) {
        ThrowAt([&] { return stop; });
        FollowTo(stop);
        return;
    }
    // No safe way to a view from here: anywhere else that is safe, as far off as a throw goes.
    const Vec2 away = FindSafePlace(room, chest, [&](const Vec2& place) { return glm::distance(place, chest); });
    ThrowAt([&] { return away; });
    FollowTo(away);
}

Vec2 Bot::FindSafePlace(const RoomMap& room, const Vec2& chest, const std::function<float(const Vec2&)>& rate)
{
    constexpr int Ways = 24;
    constexpr float Furthest = 5;
    Vec2 best = chest + Vec2{0, 1};
    float bestRating = -std::numeric_limits<float>::max();
    for (int way = 0; way < Ways; ++way) {
        const float angle = glm::two_pi<float>() * float(way) / Ways;
        const Vec2 place = ReachToward(room, chest, {std::cos(angle), std::sin(angle)}, Furthest);
        if (const float rating = rate(place); place != chest && rating > bestRating && room.IsSafeLanding(place)) {
            bestRating = rating;
            best = place;
        }
    }
    return best;
}

void Bot::Flee()
{
    constexpr float Patience = 0.3f; // Seconds of game time for the kunai to get clear.
    const RoomMap room(&_beamClock);
    // Under a ledge, if a boss sweeps the floor; else as far from the beams as may be.
    const bool swept = IsSweptByBoss();
    const Vec2 away = FindSafePlace(room, GetChest(), [&](const Vec2& place) {
        return (swept && room.IsSheltered(room.FindRest(place)) ? Physics::LongestRay : 0) +
               room.FindBeamDistance(place);
    });
    ThrowAt([&] { return away; });
    const double end = Clock::Get().GetGameTime() + Patience;
    while (IsPlaying() && Clock::Get().GetGameTime() < end)
        RunFrame();
    GoToKunai();
}

void Bot::Dodge(const Threat& threat)
{
    _dodged.insert(threat.shot);
    const RoomMap room(&_beamClock);
    const Vec2 chest = GetChest();
    // A shot ends at the first wall on its way, and may blow up there.
    constexpr float Blast = 2.0f;
    const auto wall =
        Physics::Raycast(Vec3{threat.at, 0}, Vec3{threat.heading, 0}, LayerTable::Get().GetMask({Layer::Wall}));
    const Vec2 blastAt = wall ? Vec2{wall->point} : threat.at + threat.heading * Physics::LongestRay;
    const auto isClearOfShot = [&](const Vec2& place) {
        const Vec2 ahead = place - threat.at;
        const float along = glm::dot(ahead, threat.heading);
        return (along < 0 || glm::length(ahead - threat.heading * along) > 1.1f) &&
               glm::distance(place, blastAt) > Blast;
    };
    if (!GetKunai().isGrabbed) {
        const Vec2 kunai = GetKunaiPosition();
        if (isClearOfShot(kunai) && room.IsSafeLanding(kunai, Timing::Now)) {
            GoToKunai();
            return;
        }
    }

    constexpr float Room = 2.5f;      // Units aside, out of the blast of a shot that ends where he stood.
    constexpr float Patience = 0.45f; // Seconds of game time for the kunai to get there.
    const Vec2 across{-threat.heading.y, threat.heading.x};
    // Toward the middle of the level first, where there is room.
    const float inward = chest.x < room.GetBounds().GetCenter().x ? 1.0f : -1.0f;
    const Vec2 first = across.x * inward >= 0 ? across : -across;
    std::optional<Vec2> aside;
    for (const Vec2& way : {first, -first, Normalized(first + Vec2{0, 1}), Normalized(-first + Vec2{0, 1}), Vec2{0, 1},
                            -threat.heading}) {
        const Vec2 place = ReachToward(room, chest, way, Room);
        if (glm::distance(place, chest) > 0.9f && isClearOfShot(place) && room.IsSafeLanding(place, Timing::Now)) {
            aside = place;
            break;
        }
    }
    if (!aside)
        aside = chest + first * Room;
    ThrowAt([&] { return *aside; });
    const double end = Clock::Get().GetGameTime() + Patience;
    const float clear = glm::distance(*aside, chest) - 0.1f;
    while (IsPlaying() && Clock::Get().GetGameTime() < end && glm::distance(GetKunaiPosition(), chest) < clear)
        RunFrame();
    GoToKunai();
}

void Bot::GoToKunai()
{
    constexpr double Patience = 1; // Seconds of game time for the kunai to come back into the hand.
    while (IsPlaying() && GetHero().IsShooting())
        RunFrame();
    if (!IsPlaying() || GetKunai().isGrabbed)
        return;
    if (Input::Get().IsPointerDown())
        Release();
    const Vec2 screen = Device::Get().GetScreenSize();
    Press(screen * Vec2{0.5f, 0.4f});
    Release();
    const double end = Clock::Get().GetGameTime() + Patience;
    while (IsPlaying() && !GetKunai().isGrabbed && Clock::Get().GetGameTime() < end)
        RunFrame();
}

void Bot::GoToKunaiSafely()
{
    constexpr float Still = 0.01f; // Units a frame: it has come to rest.
    constexpr double Patience = 6; // Seconds of game time to wait for the way to clear: a round of the slowest beam.
    constexpr double FirePatience = 12; // And for a gunman to walk away from the end he fires at: a round of his beat.
    const double start = Clock::Get().GetGameTime();
    Vec2 last = GetKunaiPosition();
    while (IsPlaying() && !GetKunai().isGrabbed && !FindThreat()) {
        const RoomMap room(&_beamClock);
        const Vec2 kunai = GetKunaiPosition();
        const bool inBeam = room.IsBeamOnTheWay(kunai);
        const bool underFire = room.IsUnderFire(kunai);
        const bool moving = glm::distance(kunai, last) > Still;
        last = kunai;
        if (Clock::Get().GetGameTime() - start >= (underFire ? FirePatience : Patience))
            break;
        // Into a beam's path only while it will stay dark until he is out of it again, and into a pistol's line only
        // once its bearer has walked off; meanwhile he waits where he is, unless a beam is about to light him there.
        if (room.IsSafeLanding(kunai, Timing::Now) || (!moving && !inBeam && !underFire) || MustLeave(room))
            break;
        RunFrame();
    }
    GoToKunai();
}

bool Bot::MustLeave(const RoomMap& room) const
{
    constexpr float Warning = 0.1f; // Seconds of game time: enough to let go of the aim and teleport.
    return room.IsLitSoon(GetChest(), GetVelocity(), Warning);
}

std::optional<Bot::Threat> Bot::FindThreat() const
{
    constexpr float Width = 1.0f;   // Units either side of a shot's line that the hero is in its way.
    constexpr float Warning = 1.6f; // Seconds ahead of a shot's arrival that the hero steps away.
    const Vec2 chest = GetChest();
    constexpr float Near = 2.0f; // Units: a shot this close is stepped away from again.
    for (const Shot& shot : FindShots()) {
        const Vec2 at = shot.missile->GetObject().GetPosition();
        const bool dodged = _dodged.contains(shot.missile);
        // Bosses' globs fall from on high: every one is stepped away from, and again if it comes near.
        if (shot.fromBoss && (!dodged || glm::distance(at, chest) < Near))
            return Threat{shot.missile, at, Normalized(chest - at)};
        const auto seen = _shotsSeen.find(shot.missile);
        if (seen == _shotsSeen.end())
            continue;
        const Vec2 step = seen->second.step;
        const float speed = glm::length(step) / std::max(seen->second.time, 1e-4f);
        if (speed < 0.1f)
            continue;
        const Vec2 heading = Normalized(step);
        const Vec2 ahead = chest - at;
        const float along = glm::dot(ahead, heading);
        if (along > 0 && glm::length(ahead - heading * along) < Width && along / speed < Warning)
            return Threat{shot.missile, at, heading};
    }
    return std::nullopt;
}

void Bot::ThrowAt(const std::function<Vec2()>& getTarget)
{
    ThrowAlong([&] { return getTarget() - GetChest(); });
}

void Bot::ThrowAlong(const std::function<Vec2()>& getDirection)
{
    while (IsPlaying() && GetHero().IsShooting())
        RunFrame();
    if (Input::Get().IsPointerDown())
        Release();

    const Vec2 screen = Device::Get().GetScreenSize();
    const AimGesture gesture = AimGesture::For(Camera::Main()->WorldToScreen(GetChest()));
    Press(gesture.touch);
    while (IsPlaying() && !GetKunai().isGrabbed)
        RunFrame();

    // Once begun an aim is finished, even past the deadline: letting go throws the kunai anyway.
    for (int frame = 0; frame < FramesOfAim && CanPlay(); ++frame) {
        _game.Move(gesture.stick + Normalized(getDirection()) * screen.x * 0.4f);
        Watch();
    }
    Release();
    ++_throws;
    while (IsPlaying() && GetHero().IsShooting())
        RunFrame();
}

bool Bot::FollowKill(const std::vector<int>& kills, int living)
{
    constexpr double Patience = 2.5; // Seconds of game time for the kills to be done.
    constexpr double Settling = 2.5; // More of them for the kunai to come to a safe place, or to rest.
    constexpr float Still = 0.02f;   // Units a frame: it has come to rest.
    constexpr float Ahead = 0.12f;   // Seconds of flight.
    const int expected = living - int(kills.size());
    const double start = Clock::Get().GetGameTime();
    // A boss is not killed by one hit: he shields himself.
    const auto done = [&] { return CountLiving() <= expected || IsBossGuarded(); };
    while (IsPlaying() && !done() && Clock::Get().GetGameTime() - start < Patience && !FindThreat()) {
        RunFrame();
        // A hero who is falling toward spikes or a beam follows as soon as the kunai is somewhere better.
        // And one who stands in a beam's path leaves it before it lights, wherever the kunai is.
        if (const RoomMap room(&_beamClock); MustLeave(room) || (room.IsSafeLanding(GetKunaiPosition(), Timing::Now) &&
                                                                 IsFallingIntoDanger(room, GetKunaiPosition())))
            return done();
    }
    const bool killed = done();

    // Then the hero follows before the kunai leaves the last safe place on its way, or once it has found one.
    const double settle = Clock::Get().GetGameTime();
    Vec2 last = GetKunaiPosition();
    bool wasSafe = false;
    while (IsPlaying() && !GetKunai().isGrabbed && Clock::Get().GetGameTime() - settle < Settling && !FindThreat()) {
        RunFrame();
        const Vec2 now = GetKunaiPosition();
        const Vec2 soon = now + (now - last) / std::max(float(Clock::Get().GetDeltaTime()), 1e-4f) * Ahead;
        const RoomMap room(&_beamClock);
        const bool safe = room.IsSafeLanding(now, Timing::Now);
        if (glm::distance(now, last) < Still || (safe && (wasSafe || !room.IsSafeLanding(soon, Timing::Now))) ||
            MustLeave(room))
            break;
        wasSafe = safe;
        last = now;
    }
    return killed;
}

void Bot::FollowTo(const Vec2& target)
{
    constexpr double Patience = 0.1; // Seconds of game time without getting nearer: it has passed, or bounced.
    constexpr float Arrived = 0.12f;
    float nearest = std::numeric_limits<float>::max();
    double lastGain = Clock::Get().GetGameTime();
    while (IsPlaying() && nearest > Arrived && Clock::Get().GetGameTime() - lastGain < Patience && !FindThreat()) {
        RunFrame();
        if (const RoomMap room(&_beamClock); MustLeave(room) || (room.IsSafeLanding(GetKunaiPosition(), Timing::Now) &&
                                                                 IsFallingIntoDanger(room, GetKunaiPosition())))
            return;
        if (const float distance = glm::distance(GetKunaiPosition(), target); distance < nearest) {
            nearest = distance;
            lastGain = Clock::Get().GetGameTime();
        }
    }
}

void Bot::RunFrame()
{
    _game.RunFrames(1);
    Watch();
}

void Bot::Press(const Vec2& pixel)
{
    _game.Press(pixel);
    Watch();
}

void Bot::Release()
{
    _game.Release();
    Watch();
}

void Bot::Watch()
{
    if (!LevelManager::Instance || !LevelManager::Instance->currentHero || !LevelManager::Instance->currentLevel)
        return;
    const std::vector<Shot> shots = FindShots();
    std::map<const void*, Sighting> seen;
    for (const Shot& shot : shots) {
        const auto last = _shotsSeen.find(shot.missile);
        const Vec2 at = shot.missile->GetObject().GetPosition();
        const Vec2 step = last == _shotsSeen.end() ? Vec2{0} : at - last->second.position;
        seen[shot.missile] = {at, step, float(Clock::Get().GetDeltaTime())};
    }
    _shotsSeen = std::move(seen);
    _beamClock.Watch();
    std::erase_if(_dodged, [&](const void* shot) { return !_shotsSeen.contains(shot); });

    if (!_ending.empty() || !GetHero().isDead)
        return;
    const Vec2 chest = GetChest();
    if (const char* danger = RoomMap().FindDanger(chest))
        _ending = std::string("killed by ") + danger;
    for (const Shot& shot : shots) {
        if (_ending.empty() && glm::distance(Vec2{shot.missile->GetObject().GetPosition()}, chest) < 1.5f)
            _ending = "shot by " + NameOf(typeid(*shot.owner));
    }
    if (_ending.empty())
        _ending = "killed";
}

std::string Bot::DescribeEnding() const
{
    if (!_ending.empty())
        return _ending;
    if (GameManager::Instance && GameManager::Instance->finishLevel)
        return "won";
    std::string left;
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies) {
        if (const Characters::Enemy* alive = enemy.Get(); alive && !alive->isDead)
            left += (left.empty() ? "" : ", ") + NameOf(typeid(*alive));
    }
    return "out of time, left " + left;
}

bool Bot::IsPlaying() const
{
    return CanPlay() && Clock::Get().GetRealTime() < _deadline;
}

} // namespace Driver
