#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <vector>

namespace Driver {

/// The walls of a level as the bot sees them, and the ways between them.
class RoomMap {
public:
    /// Looks at the running level.
    RoomMap();

    /// A kunai would get from one point to the other without touching a wall.
    bool IsClear(const Engine::Vec2& from, const Engine::Vec2& to) const;
    /// The furthest point that one throw reaches along the shortest way to a place that `isGoal` accepts.
    /// Gives `from` when there is no way.
    Engine::Vec2 FindNextStop(const Engine::Vec2& from, const std::function<bool(const Engine::Vec2&)>& isGoal) const;

    /// The level's bounds.
    const Engine::Rect& GetBounds() const { return _bounds; }

private:
    bool HasRoomForHero(const Engine::Vec2& chest) const;

    Engine::Rect _bounds;
    std::vector<Engine::Rect> _walls;
};

} // namespace Driver
