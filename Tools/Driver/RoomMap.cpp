#include "Tools/Driver/RoomMap.h"

#include "Scripts/Constants.h"
#include "Scripts/Managers/LevelManager.h"

#include <algorithm>
#include <queue>
#include <set>

using namespace Engine;

namespace Driver {
namespace {

constexpr float CellSize = 0.25f;
constexpr float KunaiClearance = 0.16f;
constexpr Vec2 HeroSize{0.7f, 1.0f};

Rect Grow(const Rect& rect, float margin)
{
    return {rect.min - margin, rect.max + margin};
}

bool Crosses(const Rect& rect, const Vec2& from, const Vec2& to)
{
    if (!rect.Overlaps({glm::min(from, to), glm::max(from, to)}))
        return false;
    const Vec2 across{from.y - to.y, to.x - from.x};
    return std::abs(glm::dot(rect.GetCenter() - from, across)) <= glm::dot(rect.GetSize() / 2.0f, glm::abs(across));
}

} // namespace

RoomMap::RoomMap() : _bounds(Managers::LevelManager::Instance->currentLevel->confider->GetRect())
{
    for (const Collider* collider : Collider::All()) {
        if (!collider->IsTrigger() && collider->GetObject().IsOnLayer(Layer::Wall))
            _walls.push_back({collider->GetBounds().min, collider->GetBounds().max});
    }
}

bool RoomMap::IsClear(const Vec2& from, const Vec2& to) const
{
    return std::ranges::none_of(_walls,
                                [&](const Rect& wall) { return Crosses(Grow(wall, KunaiClearance), from, to); });
}

Vec2 RoomMap::FindNextStop(const Vec2& from, const std::function<bool(const Vec2&)>& isGoal) const
{
    struct Step {
        glm::ivec2 cell; ///< Counted from where the search began.
        Vec2 stop;       ///< The last point on the way here that can be reached from there.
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
            const Vec2 stop = IsClear(from, point) ? point : step.stop;
            if (isGoal(point))
                return stop;
            open.push({cell, stop});
        }
    }
    return from;
}

bool RoomMap::HasRoomForHero(const Vec2& chest) const
{
    return std::ranges::none_of(_walls, [&](const Rect& wall) { return wall.Overlaps(Rect::Around(chest, HeroSize)); });
}

} // namespace Driver
