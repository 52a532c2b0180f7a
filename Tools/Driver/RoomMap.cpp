#include "Tools/Driver/RoomMap.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/LayerTable.h"
#include "Engine/Scene/World.h"
#include "Scripts/Blocks/Bomb.h"
#include "Scripts/Blocks/BreakableBox.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Blocks/MovableBlock.h"
#include "Scripts/Blocks/RotatableBlock.h"
#include "Scripts/Blocks/SpikeTrap.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/Mafia/ShieldPistolMafia.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Weapons/HeroWeapons/HeroWeapon.h"

#include <algorithm>
#include <queue>
#include <set>

using namespace Engine;

namespace Driver {
namespace {

constexpr float CellSize = 0.25f;
constexpr float KunaiClearance = 0.16f; ///< Its trigger's radius: a line this near a wall grazes it.
constexpr float KunaiRadius = 0.13f;    ///< Its solid ball, which is what bounces.
constexpr Vec2 HeroSize{0.7f, 1.0f};
constexpr float BeamMargin = 0.6f;    ///< Round the hero: where he lands is a little off where the kunai was.
constexpr float Footing = 0.15f;      ///< Of floor each side of his middle, for him to stand on it.
constexpr float Sunk = 0.25f;         ///< How far into a floor a hero standing on it may be.
constexpr float ChestHeight = 0.5f;   ///< From the hero's feet.
constexpr float StrikeMargin = 0.05f; ///< Into a foe's bounds, so that a graze is not counted as a kill.
constexpr float BombTouch = 0.45f;    ///< From a bomb's middle: its trigger and the kunai's.
constexpr float BombMiddle = 0.26f;   ///< Above where it stands.
constexpr float BlastShort = 0.25f;   ///< Short of a blast's radius, so that a kill in it is sure.
constexpr float Blast = 1.5f;         ///< The radius of a bomb's blast, which spares the hero.
constexpr float DeadlyBlast = 1.8f;   ///< The radius of the red bomb's blast, which kills him too.
constexpr float HeroReach = 0.5f;     ///< From his chest to the edge of his body.
constexpr float Gravity = 9.81f;
constexpr float FallDrag = 1.7f;   ///< The share of his speed that the hero loses a second as he falls.
constexpr float SlideDrag = 3.4f;  ///< And as he slides down a wall that he clings to.
constexpr float Stay = 0.6f;       ///< Seconds of game time from a landing to the next throw's teleport.
constexpr float Departure = 0.02f; ///< Seconds of game time from the press to the teleport.
constexpr float Punctual = 0.15f;  ///< Seconds either side of a stretch in a beam's path that it must be dark as well.
constexpr float Nearby = 0.15f;    ///< Units round the hero where he is, in which a beam lights him.
constexpr float Bounciness = 0.8f;
constexpr float StepTime = 0.015f;        ///< Seconds: about a tenth of a unit of flight a step.
constexpr float FlightAfterBounce = 1.2f; ///< Seconds that a fall is followed: after that it is too slow to guess.
constexpr int MostBounces = 2;
constexpr int Directions = 720; ///< Tried round the circle in a search for a bank shot.
constexpr int WidestMiss = 7;   ///< Neighbouring directions, half a degree apart, that must all kill for a bank shot.

Rect Grow(const Rect& rect, float margin)
{
    return {rect.min - margin, rect.max + margin};
}

Rect Flatten(const Bounds& bounds)
{
    return {Vec2{bounds.min}, Vec2{bounds.max}};
}

/// The box of a collider in the plane of play. One turned out of the plane is taken by its bounds.
Slab ToSlab(const Collider& collider)
{
    const Pose& pose = collider.GetObject().GetPose();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = collider.GetSolid().halfSize;
    if (collider.GetSolid().kind == Solid::Kind::Box && std::abs(axes[2].z) > 0.999f)
        return {Vec2{pose.ToWorld(collider.GetCenter())}, Normalized(Vec2{axes[0]}), Vec2{half}};
    const Rect rect = Flatten(collider.GetBounds());
    return {rect.GetCenter(), {1, 0}, rect.GetSize() / 2.0f};
}

bool IsDeadEnemy(const Object& object)
{
    const auto* enemy = object.GetComponent<Characters::Enemy>();
    return enemy && enemy->isDead;
}

/// Where a blow can land: round its zone, and wherever the zone goes on its bearer's beat.
Rect FindReach(const Collider& zone)
{
    constexpr float Margin = 0.3f; // Units: a step or two of the bearer's while the hero winds up.
    Rect reach = Grow(Flatten(zone.GetBounds()), Margin);
    const auto* patrol = zone.GetObject().GetComponent<Characters::EnemyProperties::Movable>();
    const float x = zone.GetObject().GetPosition().x;
    for (const Vec3& point : patrol ? patrol->movingPositions : std::vector<Vec3>{}) {
        reach.min.x = std::min(reach.min.x, reach.min.x + point.x - x);
        reach.max.x = std::max(reach.max.x, reach.max.x + point.x - x);
    }
    return reach;
}

/// The ends of a pistol mafia's patrol at which he fires, and which way: outward, away from the other end.
std::vector<std::pair<Vec2, float>> FindGuardedEnds(const Characters::Mafia::ShieldPistolMafia& gunman)
{
    const auto* patrol = gunman.GetObject().GetComponent<Characters::EnemyProperties::Movable>();
    if (!patrol || patrol->movingPositions.size() < 2)
        return {};
    const auto [left, right] = std::ranges::minmax(patrol->movingPositions, {}, &Vec3::x);
    std::vector<std::pair<Vec2, float>> ends;
    if (gunman.GetGuardedEnd() != ShootDirectionType::Right)
        ends.emplace_back(Vec2{left}, -1.0f);
    if (gunman.GetGuardedEnd() != ShootDirectionType::Left)
        ends.emplace_back(Vec2{right}, 1.0f);
    return ends;
}

/// A bomb as the player sees it: red ones kill the hero too, and their blast is larger.
BombSite ToBombSite(const Blocks::Bomb& bomb)
{
    const Vec2 middle = bomb.GetObject().GetPosition();
    return {middle, middle + Vec2{0, BombMiddle}, bomb.KillsHero()};
}

/// On a block that moves or turns, or one itself.
bool IsOnTheMove(const Object& object)
{
    for (const Object* carrier = &object; carrier; carrier = carrier->GetParent()) {
        if (carrier->GetComponent<Blocks::MovableBlock>() || carrier->GetComponent<Blocks::RotatableBlock>())
            return true;
    }
    return false;
}

/// The nearest distance from a point to a segment.
float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to)
{
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * share);
}

bool IsCrossed(const Rect& rect, const Vec2& from, const Vec2& to)
{
    return Slab{rect.GetCenter(), {1, 0}, rect.GetSize() / 2.0f}.IsCrossed(from, to);
}

/// A flight with fewer bounces, or that kills more, or one who shoots at the hero, or kills as soon.
bool IsBetter(const Flight& flight, const Flight& best, const std::vector<Foe>& foes)
{
    const auto killsRanged = [&](const Flight& each) {
        return std::ranges::any_of(each.kills, [&](int foe) { return foes[foe].ranged; });
    };
    if (flight.killsHero || flight.kills.empty())
        return false;
    if (best.kills.empty())
        return true;
    if (flight.bounces != best.bounces)
        return flight.bounces < best.bounces;
    if (flight.kills.size() != best.kills.size())
        return flight.kills.size() > best.kills.size();
    if (killsRanged(flight) != killsRanged(best))
        return killsRanged(flight);
    return flight.reach < best.reach;
}

} // namespace

bool BombSite::Reaches(const Foe& foe) const
{
    const Vec2 nearest = glm::clamp(middle, foe.body.min, foe.body.max);
    return glm::distance(nearest, middle) < (deadly ? DeadlyBlast : Blast) - BlastShort;
}

Vec2 Slab::ToLocal(const Vec2& point) const
{
    const Vec2 offset = point - center;
    return {glm::dot(offset, across), glm::dot(offset, Vec2{-across.y, across.x})};
}

bool Slab::Contains(const Vec2& point, float margin) const
{
    return glm::all(glm::lessThanEqual(glm::abs(ToLocal(point)), half + margin));
}

bool Slab::IsCrossed(const Vec2& from, const Vec2& to, float margin) const
{
    return FindEntry(from, to, margin).has_value();
}

std::optional<float> Slab::FindEntry(const Vec2& from, const Vec2& to, float margin) const
{
    // Clips the segment against each pair of sides in turn, in the box's own axes.
    const Vec2 start = ToLocal(from);
    const Vec2 run = ToLocal(to) - start;
    const Vec2 reach = half + margin;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(run[axis]) < 1e-7f) {
            if (std::abs(start[axis]) > reach[axis])
                return std::nullopt;
            continue;
        }
        float near = (-reach[axis] - start[axis]) / run[axis];
        float far = (reach[axis] - start[axis]) / run[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vec2 Slab::GetNormal(const Vec2& point) const
{
    const Vec2 local = ToLocal(point);
    const Vec2 up{-across.y, across.x};
    // The face that the point is least far inside of, or most far outside of, as a share of the box.
    const Vec2 outside = glm::abs(local) - half;
    if (outside.x > outside.y)
        return across * (local.x < 0 ? -1.0f : 1.0f);
    return up * (local.y < 0 ? -1.0f : 1.0f);
}

bool Slab::Overlaps(const Rect& rect) const
{
    // Apart when some axis of either box separates them.
    const Vec2 up{-across.y, across.x};
    const Vec2 middle = rect.GetCenter();
    const Vec2 size = rect.GetSize() / 2.0f;
    for (const Vec2& axis : {Vec2{1, 0}, Vec2{0, 1}, across, up}) {
        const float mine = half.x * std::abs(glm::dot(across, axis)) + half.y * std::abs(glm::dot(up, axis));
        const float theirs = size.x * std::abs(axis.x) + size.y * std::abs(axis.y);
        if (std::abs(glm::dot(middle - center, axis)) > mine + theirs)
            return false;
    }
    return true;
}

Rect Slab::GetRect() const
{
    const Vec2 up{-across.y, across.x};
    const Vec2 reach = glm::abs(across) * half.x + glm::abs(up) * half.y;
    return {center - reach, center + reach};
}

RoomMap::RoomMap(const BeamClock* clock)
    : _bounds(Managers::LevelManager::Instance->currentLevel->confider->GetRect()), _clock(clock)
{
    const LayerTable& layers = LayerTable::Get();
    const int attackZone = layers.IndexOf("AttackZone");
    std::vector<Slab> steady; ///< The walls that neither move nor turn.
    for (const Collider* collider : Collider::All()) {
        const Object& object = collider->GetObject();
        if (!object.IsActive() || !collider->IsEnabled())
            continue;
        if (collider->IsTrigger()) {
            if (object.GetComponent<Blocks::SpikeTrap>())
                _spikes.push_back(Flatten(collider->GetBounds()));
            else if (collider->GetLayer() == attackZone && !IsDeadEnemy(object))
                _blows.push_back(FindReach(*collider));
            continue;
        }
        if (object.IsOnLayer(Layer::Wall)) {
            _walls.push_back(ToSlab(*collider));
            if (!IsOnTheMove(object))
                steady.push_back(_walls.back());
            if (!object.GetComponent<Blocks::BreakableBox>())
                _blocks.push_back(_walls.back());
        } else if (object.IsOnLayer(Layer::Shield)) {
            _blocks.push_back(ToSlab(*collider));
        }
    }

    for (const Ref<Characters::Enemy>& enemy : Managers::LevelManager::Instance->currentEnemies) {
        if (!enemy || enemy->isDead)
            continue;
        const bool ranged = enemy->GetObject().GetComponent<Characters::EnemyProperties::Ranger>() != nullptr;
        const Rect body = enemy->GetCollider() ? Flatten(enemy->GetCollider()->GetBounds())
                                               : Rect::Around(enemy->chest->GetPosition(), {0.6f, 0.9f});
        const bool boss =
            enemy->GetObject().GetComponentBelow<Characters::EnemyProperties::Boss>(Search::IncludeInactive) != nullptr;
        _foes.push_back({Vec2{enemy->chest->GetPosition()}, body, ranged, boss});
        if (const auto* gunman = dynamic_cast<const Characters::Mafia::ShieldPistolMafia*>(enemy.Get()))
            AddLinesOfFire(*gunman);
    }

    Object& root = World::Get().GetRoot();
    for (const Ref<Blocks::Bomb>& bomb : root.GetComponentsBelow<Blocks::Bomb>()) {
        if (!bomb->HasExploded())
            _bombs.push_back(ToBombSite(*bomb));
    }
    // A block that moves or turns shades a beam only for a while: the beam is taken as far as the first wall that
    // stays.
    constexpr float Step = 0.05f;
    for (const Ref<Blocks::Laser>& laser : root.GetComponentsBelow<Blocks::Laser>()) {
        const Vec2 start = laser->GetObject().GetPosition();
        const Vec2 way = Normalized(Vec2{laser->GetObject().GetRotation() * Right});
        float reach = Step;
        while (reach < Physics::LongestRay && _bounds.Contains(start + way * reach) &&
               std::ranges::none_of(steady, [&](const Slab& wall) { return wall.Contains(start + way * reach); }))
            reach += Step;
        _beams.push_back({start, start + way * reach, laser.Get()});
    }
}

void RoomMap::AddLinesOfFire(const Characters::Mafia::ShieldPistolMafia& gunman)
{
    constexpr float Step = 0.05f;
    constexpr float Spread = 0.15f; // Units above and below the line: a bullet's radius and a little more.
    // Units from the end: a second and a half of his walk, before he fires and after he has rested there.
    constexpr float Near = 0.75f;
    const float height = gunman.chest->GetPosition().y - gunman.GetObject().GetPosition().y;
    for (const auto& [end, way] : FindGuardedEnds(gunman)) {
        if (glm::distance(Vec2{gunman.GetObject().GetPosition()}, end) > Near)
            continue;
        const Vec2 muzzle = end + Vec2{0, height};
        const Vec2 along{way, 0};
        float reach = 0;
        const auto isOpen = [&](const Vec2& point) {
            return _bounds.Contains(point) &&
                   std::ranges::none_of(_walls, [&](const Slab& wall) { return wall.Contains(point); });
        };
        while (isOpen(muzzle + along * reach))
            reach += Step;
        const Vec2 far = muzzle + along * reach;
        _linesOfFire.push_back(
            {Vec2{std::min(muzzle.x, far.x), muzzle.y - Spread}, Vec2{std::max(muzzle.x, far.x), muzzle.y + Spread}});
    }
}

bool RoomMap::IsClear(const Vec2& from, const Vec2& to) const
{
    // A wall that the throw begins beside and leaves, such as the one the hero clings to, is not in its way.
    const auto isLeft = [&](const Slab& block) {
        return block.Contains(from, KunaiClearance) && glm::dot(to - from, block.GetNormal(from)) > 0;
    };
    return std::ranges::none_of(
        _blocks, [&](const Slab& block) { return block.IsCrossed(from, to, KunaiClearance) && !isLeft(block); });
}

Vec2 RoomMap::FindNextStop(const Vec2& from, const std::function<bool(const Vec2&)>& isGoal) const
{
    struct Step {
        glm::ivec2 cell; ///< Counted from where the search began.
        Vec2 stop;       ///< The last safe point on the way here that can be reached from there.
    };

    std::set<std::pair<int, int>> seen{{0, 0}};
    std::queue<Step> open({{{0, 0}, from}});
    for (; !open.empty(); open.pop()) {
        const Step& step = open.front();
        for (const glm::ivec2& way : {glm::ivec2{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const glm::ivec2 cell = step.cell + way;
            const Vec2 point = from + Vec2{cell} * CellSize;
            if (!_bounds.Contains(point) || !seen.emplace(cell.x, cell.y).second || !HasRoomForHero(point))
                continue;
            const bool safe = IsSafeLanding(point);
            const Vec2 stop = safe && IsClear(from, point) ? point : step.stop;
            if (safe && isGoal(point))
                return stop;
            open.push({cell, stop});
        }
    }
    return from;
}

bool RoomMap::IsSafeLanding(const Vec2& chest, Timing timing) const
{
    const Vec2 rest = FindRest(chest);
    const Rect fall{Vec2{chest.x, rest.y} - HeroSize / 2.0f, chest + HeroSize / 2.0f};
    if (!_clock)
        return !IsDangerous(fall);
    const auto touched = [&](const Rect& place) { return place.Overlaps(fall); };
    if (std::ranges::any_of(_spikes, touched) || std::ranges::any_of(_blows, touched) ||
        std::ranges::any_of(_linesOfFire, touched))
        return false;
    // A beam that keeps no rhythm is as deadly dark as lit, anywhere on his way down.
    const auto untimed = [&](const BeamPath& beam) {
        const Slab box{fall.GetCenter(), {1, 0}, fall.GetSize() / 2.0f + BeamMargin};
        const std::optional<float> entry = box.FindEntry(beam.from, beam.to);
        return entry && _clock->FindLongestDark({beam.beam, *entry * glm::distance(beam.from, beam.to)}) <= 0;
    };
    if (std::ranges::any_of(_beams, untimed))
        return false;
    // A beam's path is his for as long as it is dark, with time to spare either side.
    const double arrival = Clock::Get().GetGameTime() + Departure;
    return std::ranges::all_of(FindExposures(chest, Vec2{0}, Stay, BeamMargin, true), [&](const Exposure& exposure) {
        if (timing == Timing::Whenever)
            return _clock->FindLongestDark(exposure.span) >= exposure.to - exposure.from + 2 * Punctual;
        return _clock->IsDark(exposure.span, arrival + exposure.from - Punctual, arrival + exposure.to + Punctual);
    });
}

bool RoomMap::IsBeamOnTheWay(const Vec2& chest) const
{
    const Rect fall = Grow({Vec2{chest.x, FindRest(chest).y} - HeroSize / 2.0f, chest + HeroSize / 2.0f}, BeamMargin);
    return std::ranges::any_of(_beams, [&](const BeamPath& beam) { return IsCrossed(fall, beam.from, beam.to); });
}

bool RoomMap::IsLitSoon(const Vec2& chest, const Vec2& velocity, float seconds) const
{
    const double now = Clock::Get().GetGameTime();
    // A boss's beam, which moves, is one to flee while it is far, not to time.
    return _clock &&
           std::ranges::any_of(FindExposures(chest, velocity, seconds, Nearby, false), [&](const Exposure& exposure) {
               if (_clock->FindLongestDark(exposure.span) <= 0)
                   return _clock->IsSteady(exposure.span.beam);
               return !_clock->IsDark(exposure.span, now + exposure.from, now + exposure.to + Punctual);
           });
}

std::vector<RoomMap::Exposure> RoomMap::FindExposures(const Vec2& chest, const Vec2& velocity, float stay, float margin,
                                                      bool fromRest) const
{
    constexpr float Tick = 0.02f;   // Seconds of game time between the places looked at on his way down.
    constexpr float Longest = 4.0f; // Seconds of game time: a slide down the tallest wall.
    const float drag = IsBesideWall(chest) ? SlideDrag : FallDrag;
    float floor = FindRest(chest).y;
    std::vector<Exposure> exposures;
    Vec2 at = chest;
    float speed = -velocity.y; // Downward.
    float across = velocity.x;
    float restedAt = at.y <= floor ? 0 : Longest;
    for (int tick = 0; float(tick) * Tick <= (fromRest ? restedAt : 0) + stay; ++tick) {
        const float time = float(tick) * Tick;
        const Rect body = Grow(Rect::Around(at, HeroSize), margin);
        for (const BeamPath& beam : _beams) {
            const Slab box{body.GetCenter(), {1, 0}, body.GetSize() / 2.0f};
            const std::optional<float> entry = box.FindEntry(beam.from, beam.to);
            if (!entry)
                continue;
            const float reach = *entry * glm::distance(beam.from, beam.to);
            const auto known =
                std::ranges::find(exposures, beam.beam, [](const Exposure& each) { return each.span.beam; });
            if (known == exposures.end()) {
                exposures.push_back({{beam.beam, reach}, time, time});
            } else {
                known->span.reach = std::min(known->span.reach, reach);
                known->to = time;
            }
        }
        // The kick of the throw that he makes on arrival may hold him up where he is for as long as he stays.
        if (fromRest && time < stay)
            continue;
        speed += (Gravity - drag * speed) * Tick;
        if (std::abs(across) > 0.01f) {
            // Carried sideways he may leave the floor he was over, though not pass through a wall.
            const Vec2 next = at + Vec2{across * Tick, 0};
            across -= drag * across * Tick;
            if (HasRoomForHero(next))
                at = next;
            floor = FindRest(at).y;
        }
        at.y = std::max(floor, at.y - speed * Tick);
        if (at.y <= floor)
            restedAt = std::min(restedAt, time);
    }
    return exposures;
}

bool RoomMap::IsBesideWall(const Vec2& chest) const
{
    constexpr float Touching = 0.1f; // Units beyond his side.
    const Rect body = Rect::Around(chest, HeroSize);
    return std::ranges::any_of(_walls, [&](const Slab& wall) {
        const Rect rect = wall.GetRect();
        const bool beside = (rect.max.x > body.min.x - Touching && rect.max.x < chest.x) ||
                            (rect.min.x < body.max.x + Touching && rect.min.x > chest.x);
        return beside && rect.min.y < chest.y && rect.max.y > chest.y;
    });
}

const char* RoomMap::FindDanger(const Vec2& chest) const
{
    const Rect body = Rect::Around(chest, HeroSize);
    if (std::ranges::any_of(_spikes, [&](const Rect& place) { return place.Overlaps(body); }))
        return "spikes";
    if (std::ranges::any_of(_beams, [&](const BeamPath& beam) { return IsCrossed(body, beam.from, beam.to); }))
        return "a laser";
    if (std::ranges::any_of(_blows, [&](const Rect& place) { return place.Overlaps(body); }))
        return "a blow";
    if (IsUnderFire(chest))
        return "a pistol";
    return nullptr;
}

bool RoomMap::IsUnderFire(const Vec2& chest) const
{
    const Rect body = Rect::Around(chest, HeroSize);
    return std::ranges::any_of(_linesOfFire, [&](const Rect& place) { return place.Overlaps(body); });
}

bool RoomMap::IsSheltered(const Vec2& chest) const
{
    constexpr float Overhead = 1.6f; // Units above his head, at most, of a ledge that shelters him.
    const float head = chest.y + HeroSize.y / 2;
    return std::ranges::any_of(_walls, [&](const Slab& wall) {
        const Rect rect = wall.GetRect();
        return rect.min.y >= head - 0.1f && rect.min.y < head + Overhead && rect.min.x < chest.x - HeroSize.x / 2 &&
               rect.max.x > chest.x + HeroSize.x / 2;
    });
}

float RoomMap::FindBeamDistance(const Vec2& point) const
{
    float nearest = Physics::LongestRay;
    for (const BeamPath& beam : _beams)
        nearest = std::min(nearest, DistanceToSegment(point, beam.from, beam.to));
    return nearest;
}

bool RoomMap::IsDangerous(const Rect& body) const
{
    const auto crossed = [&](const BeamPath& beam) { return IsCrossed(Grow(body, BeamMargin), beam.from, beam.to); };
    const auto touched = [&](const Rect& place) { return place.Overlaps(body); };
    return std::ranges::any_of(_spikes, touched) || std::ranges::any_of(_blows, touched) ||
           std::ranges::any_of(_linesOfFire, touched) || std::ranges::any_of(_beams, crossed);
}

Vec2 RoomMap::FindRest(const Vec2& chest) const
{
    float floor = _bounds.min.y - HeroSize.y;
    const float feet = chest.y - ChestHeight;
    for (const Slab& wall : _walls) {
        const Rect rect = wall.GetRect();
        // He stands only on a floor under his middle: one under the edge of his body lets him slip off.
        if (rect.max.y <= feet + Sunk && rect.min.x < chest.x - Footing && rect.max.x > chest.x + Footing)
            floor = std::max(floor, rect.max.y);
    }
    return {chest.x, std::min(chest.y, floor + ChestHeight)};
}

Flight RoomMap::Follow(const Vec2& from, const Vec2& direction) const
{
    Flight flight;
    flight.direction = direction;
    Vec2 at = from;
    Vec2 velocity = Normalized(direction) * Weapons::HeroWeapons::HeroWeapon::Speed;
    std::vector<bool> struck(_foes.size(), false);
    std::vector<bool> spent(_bombs.size(), false);
    float flown = 0;
    float fallen = 0;
    int bounces = 0;
    const auto strike = [&](int foe) {
        if (struck[foe])
            return;
        struck[foe] = true;
        flight.kills.push_back(foe);
        flight.bounces = bounces;
        flight.reach = flown;
    };
    while (bounces <= MostBounces && fallen < FlightAfterBounce && _bounds.Contains(at)) {
        const Vec2 next = at + velocity * StepTime;
        // A wall that it is already leaving, such as the one behind the throw, does not turn it.
        const auto wall = std::ranges::find_if(_blocks, [&](const Slab& block) {
            return block.IsCrossed(at, next, KunaiRadius) && glm::dot(velocity, block.GetNormal(at)) < 0;
        });
        if (wall != _blocks.end()) {
            // It turns where it stands, a step short of the wall.
            velocity = glm::reflect(velocity, wall->GetNormal(at)) * (bounces > 0 ? Bounciness : 1.0f);
            ++bounces;
            continue;
        }
        for (std::size_t foe = 0; foe < _foes.size(); ++foe) {
            const Rect body = Grow(_foes[foe].body, KunaiClearance - StrikeMargin);
            if (IsCrossed(body, at, next))
                strike(int(foe));
        }
        for (std::size_t bomb = 0; bomb < _bombs.size(); ++bomb) {
            if (spent[bomb] || DistanceToSegment(_bombs[bomb].touch, at, next) > BombTouch)
                continue;
            spent[bomb] = true;
            if (_bombs[bomb].deadly && glm::distance(_bombs[bomb].middle, from) < DeadlyBlast + HeroReach)
                flight.killsHero = true;
            for (std::size_t foe = 0; foe < _foes.size(); ++foe) {
                if (_bombs[bomb].Reaches(_foes[foe]))
                    strike(int(foe));
            }
        }
        flown += glm::distance(at, next);
        at = next;
        if (bounces > 0) {
            velocity.y -= Gravity * StepTime;
            fallen += StepTime;
        }
    }
    return flight;
}

Flight RoomMap::FindStraightThrow(const Vec2& from, const std::function<bool(const Vec2&)>& isAllowed) const
{
    Flight best;
    const auto consider = [&](const Vec2& toward) {
        const Vec2 direction = Normalized(toward);
        if (glm::length(direction) < NegligibleLength || !isAllowed(direction))
            return;
        Flight flight = Follow(from, direction);
        if (flight.bounces == 0 && IsBetter(flight, best, _foes))
            best = std::move(flight);
    };
    for (const Foe& foe : _foes)
        consider(foe.chest - from);
    for (const BombSite& bomb : _bombs)
        consider(bomb.touch - from);
    return best;
}

bool RoomMap::HasStraightThrow(const Vec2& from) const
{
    const auto blasts = [&](const BombSite& bomb) {
        return (!bomb.deadly || glm::distance(bomb.middle, from) > DeadlyBlast + HeroReach) &&
               IsClear(from, bomb.touch) &&
               std::ranges::any_of(_foes, [&](const Foe& foe) { return bomb.Reaches(foe); });
    };
    return std::ranges::any_of(_foes, [&](const Foe& foe) { return IsClear(from, foe.chest); }) ||
           std::ranges::any_of(_bombs, blasts);
}

Flight RoomMap::FindBankShot(const Vec2& from, const std::function<bool(const Vec2&)>& isAllowed) const
{
    // A shot is only as good as the narrowest spread of aim round it that still kills the same: the flight after a
    // bounce is guessed, and a rotten guess in a thin gap of aim wastes the throw.
    std::vector<Flight> flights;
    for (int step = 0; step < Directions; ++step) {
        const float angle = glm::two_pi<float>() * float(step) / Directions;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        Flight flight = isAllowed(direction) ? Follow(from, direction) : Flight{};
        const bool bossStruck = std::ranges::any_of(flight.kills, [&](int foe) { return _foes[foe].boss; });
        if (flight.killsHero || bossStruck)
            flight.kills.clear();
        flights.push_back(std::move(flight));
    }
    Flight best;
    int widest = 0;
    for (int first = 0; first < Directions; ++first) {
        const Flight& flight = flights[first];
        if (flight.kills.empty())
            continue;
        int width = 1;
        while (width < Directions / 8 && flights[(first + width) % Directions].kills == flight.kills)
            ++width;
        if (width >= WidestMiss && (width > widest + 2 || (width >= widest && IsBetter(flight, best, _foes)))) {
            widest = width;
            best = flights[(first + width / 2) % Directions];
        }
    }
    return best;
}

bool RoomMap::HasRoomForHero(const Vec2& chest) const
{
    // A little smaller than he is, so that a hero who has sunk into the floor on landing still has room to leave.
    const Rect body = Rect::Around(chest, HeroSize - 0.2f);
    return std::ranges::none_of(_walls, [&](const Slab& wall) { return wall.Overlaps(body); });
}

} // namespace Driver
