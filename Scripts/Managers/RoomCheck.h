#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Loading/Node.h"

#include <optional>
#include <vector>

namespace Engine {
class Object;
}

namespace Managers {

/// The walls of a level: the solid boxes on the "Wall" layer under its "StaticObjects", where they stand at the start.
/// Moving and turning blocks are left out, since they are no part of what closes the room.
class RoomWalls {
public:
    /// One box of wall.
    struct Wall {
        Engine::Rect box; ///< In the level's space.
        const Engine::Object* object;
        bool square; ///< Its sides run along the axes.
    };

    /// `level` is the root of a built level, switched on or not.
    explicit RoomWalls(const Engine::Object& level);

    /// In the order of the level's file.
    const std::vector<Wall>& GetWalls() const { return _walls; }
    /// Where the hero's middle is at the start.
    Engine::Vec2 GetHeroStart() const { return _heroStart; }
    /// Null in a level without one.
    const Engine::Object* GetHero() const { return _hero; }
    /// What the cameras may show.
    Engine::Rect GetBounds() const { return _bounds; }

    /// The hero's start is in a closed room.
    bool IsClosed() const { return !_wayOut; }
    /// A point on the hero's way out of an open room.
    Engine::Vec2 GetWayOut() const { return _wayOut.value_or(Engine::Vec2{0}); }
    /// The hero's middle starts inside a wall.
    bool IsHeroInWall() const { return _heroInWall; }
    /// Whether any of `rect` lies outside the walls' outer edges, and one point of it there.
    std::optional<Engine::Vec2> FindOutside(const Engine::Rect& rect) const;
    /// The point can be reached from beyond the walls, or lies beyond them.
    bool IsOutside(const Engine::Vec2& point) const;
    /// The point lies inside a wall.
    bool IsInWall(const Engine::Vec2& point) const;
    /// Walls cover all of `rect`.
    bool IsWalled(const Engine::Rect& rect) const;

private:
    /// Cells cut along every edge of every wall, so that they are walls, or space, through and through.
    struct Grid {
        std::vector<float> xs;
        std::vector<float> ys;
        std::vector<char> cells; ///< See `Cell`.

        int Columns() const { return int(xs.size()) - 1; }
        int Rows() const { return int(ys.size()) - 1; }
        std::size_t Index(int column, int row) const
        {
            return std::size_t(row) * std::size_t(Columns()) + std::size_t(column);
        }
        char& At(int column, int row) { return cells[Index(column, row)]; }
        char At(int column, int row) const { return cells[Index(column, row)]; }
        Engine::Rect Box(int column, int row) const { return {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}; }
        Engine::Vec2 Middle(const glm::ivec2& cell) const { return Box(cell.x, cell.y).GetCenter(); }
    };

    void Fill();
    /// Marks what can be reached from beyond the walls, and gives the cell that each was reached from.
    std::vector<glm::ivec2> FloodFromBorder();
    void FindWayOut(const Engine::Rect& hull, const std::vector<glm::ivec2>& cameFrom);

    std::vector<Wall> _walls;
    const Engine::Object* _hero = nullptr;
    Engine::Vec2 _heroStart{0};
    Engine::Rect _bounds;
    Grid _grid;
    std::optional<Engine::Vec2> _wayOut;
    bool _heroInWall = false;
};

/// Refuses a level that is not a closed room of sound walls, or a file with no `Level` on its root: throws a
/// `ContentError` with the level file's line.
/// `document` is the level's file, for the lines.
void CheckRoom(const Engine::Object& level, const Engine::Node& document);

} // namespace Managers
