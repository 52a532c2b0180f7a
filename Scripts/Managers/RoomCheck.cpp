/*
 * Checks that a built level is a closed room that can be played, and throws a ContentError at the
 * first rule it breaks. CheckRoom builds a RoomWalls, which collects the static wall boxes, cuts
 * the plane into cells along their edges and floods the open cells from the border inwards. Cells
 * that the flood cannot reach are the room. Places turns an offending object back into its
 * position in the level's file. The checks run in a fixed order, walls first, then the hero and
 * the bounds, then the cast, because the later ones rely on what the earlier ones have
 * established.
 */
#include "Scripts/Managers/RoomCheck.h"

#include "Engine/Graphics/FollowCamera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/LayerTable.h"
#include "Scripts/Blocks/MovableBlock.h"
#include "Scripts/Blocks/RotatableBlock.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/DynamicObjects.h"
#include "Scripts/Managers/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>

using namespace Engine;

namespace Managers {
namespace {

constexpr float LeastThickness = 0.5f; ///< A teleport into anything thinner can come out on its far side.
constexpr float LeastOverlap = 0.5f;   ///< Walls that meet by less leave a seam that the hero or kunai slips into.
constexpr float HeroMiddle = 0.45f;    ///< Above his feet: a character is about 0.9 tall.
constexpr float Tolerance = 1e-4f;     ///< For edges that content writes as the same number.
constexpr float Margin = 1;            ///< Of open space round the outermost walls.

// Cells begin as Space or Solid, and the flood turns the Space it reaches into Outside. What is
// still Space afterwards is shut in by walls. The enum is unscoped, so that its values go straight
// into the grid's vector of char.
enum Cell : char { Space, Solid, Outside };

/// Every object from `object` down, switched on or not.
template <class Visitor>
void VisitAll(const Object& object, const Visitor& visit)
{
    visit(object);
    for (const auto& child : object.GetChildren())
        VisitAll(*child, visit);
}

template <class T>
const T* FindBelow(const Object& root)
{
    // The visit takes a parent before its children, so the first match in that order wins. The
    // root itself counts, and so do switched-off objects.
    const T* found = nullptr;
    VisitAll(root, [&](const Object& object) { found = found ? found : object.GetComponent<T>(); });
    return found;
}

// The parents are searched too, because a wall below a moving block is carried along with it.
bool IsMoving(const Object& object)
{
    for (const Object* each = &object; each; each = each->GetParent()) {
        if (each->GetComponent<Blocks::MovableBlock>() || each->GetComponent<Blocks::RotatableBlock>())
            return true;
    }
    return false;
}

// The root's own switch is not looked at, so that a level built switched off can be checked like
// one that is on.
bool IsSwitchedOn(const Object& object, const Object& root)
{
    for (const Object* each = &object; each && each != &root; each = each->GetParent()) {
        if (!each->IsActiveSelf())
            return false;
    }
    return true;
}

// The turned x axis has length 1, so its |x| + |y| is 1 only when it lies along x or y: a turn of
// 90 degrees gives 0 + 1, one of 45 degrees 0.71 + 0.71 = 1.41. The z test rules out a tilt out of
// the plane.
bool IsSquare(const Object& object)
{
    const Vec3 across = glm::mat3_cast(object.GetRotation())[0];
    return std::abs(std::abs(across.x) + std::abs(across.y) - 1) < Tolerance && std::abs(across.z) < Tolerance;
}

/// The index of the interval of `edges` that `value` lies in.
int IntervalOf(const std::vector<float>& edges, float value)
{
    // Needs at least two edges. With edges 0, 1, 3 the value 1 gives interval 1, since a value on
    // an edge belongs to the interval that starts there. Values beyond the ends are clamped: -1
    // gives 0 and 5 gives 1.
    const auto above = std::ranges::upper_bound(edges, value);
    return std::clamp(int(above - edges.begin()) - 1, 0, int(edges.size()) - 2);
}

std::vector<float> SortedEdges(std::vector<float> edges)
{
    std::ranges::sort(edges);
    // Edges closer than Tolerance become one, the lowest of them. Otherwise 2 and 2.00005 would
    // leave a sliver of a cell between two walls, and the flood could run through it.
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return b - a < Tolerance; }),
                edges.end());
    return edges;
}

// The overlap on each axis, negative where there is a gap: spans 0..2 and 1.5..4 give 0.5, while
// 0..2 and 3..4 give -1. Boxes overlap only if both axes are positive.
Vec2 Reach(const Rect& a, const Rect& b)
{
    return glm::min(a.max, b.max) - glm::max(a.min, b.min);
}

/// Where in the level's file the child of `part` that holds `object` was written.
class Places {
public:
    // Keeps a reference to the document and pointers into it and into the level, so both must
    // outlive this object.
    Places(const Object& level, const Node& document) : _document(document)
    {
        _static = FindList(document, "StaticObjects", "static");
        _dynamic = FindList(document, "DynamicObjects", "dynamic");
        const auto* dynamicObjects = FindBelow<DynamicObjects>(level);
        _parts = {level.FindChild("StaticObjects"), dynamicObjects ? &dynamicObjects->GetObject() : nullptr};
    }

    // Climbs until the parent is one of the two parts, so something deep inside an entry is
    // reported at the entry itself. An object below neither part gets the place of the whole
    // document.
    std::string Of(const Object& object) const
    {
        for (const Object* each = &object; each->GetParent(); each = each->GetParent()) {
            for (auto [part, list] : {std::pair{_parts[0], _static}, {_parts[1], _dynamic}}) {
                if (part && each->GetParent() == part)
                    return Item(*part, *each, list);
            }
        }
        return _document.GetPlace();
    }

    /// The list of the hero, the enemies and all that a retry restores.
    std::string OfContent() const { return (_dynamic ? *_dynamic : _document).GetPlace(); }

    /// Where the level's root says what kind of level it is.
    std::string OfRoot() const
    {
        const Node* components = _document.IsMap() ? _document.Find("components") : nullptr;
        return (components ? *components : _document).GetPlace();
    }

    std::string OfBounds() const
    {
        const Node* bounds = _document.IsMap() ? _document.Find("bounds") : nullptr;
        return (bounds ? *bounds : _static ? *_static : _document).GetPlace();
    }

private:
    // A list given directly under the parameter's name takes precedence. Only without it is the
    // entry with the part's name looked up among the root's children.
    static const Node* FindList(const Node& document, std::string_view part, std::string_view parameter)
    {
        if (!document.IsMap())
            return nullptr;
        if (const Node* list = document.Find(parameter))
            return list;
        const Node* children = document.Find("children");
        if (!children || !children->IsList())
            return nullptr;
        for (const Node& child : children->AsList()) {
            const Node* name = child.IsMap() ? child.Find("name") : nullptr;
            if (name && name->IsText() && name->AsText() == part)
                return child.Find("children");
        }
        return nullptr;
    }

    // `child` must be a direct child of `part`, as Of makes sure; otherwise the search would end
    // past the last child and the index would miss the list. The nth child is taken to come from
    // the nth entry.
    std::string Item(const Object& part, const Object& child, const Node* list) const
    {
        const auto& children = part.GetChildren();
        const auto found = std::ranges::find(children, &child, &std::unique_ptr<Object>::get);
        // A base that adds children of its own would shift the count: then the list itself is the best place.
        if (list && list->IsList() && list->AsList().size() == children.size())
            return list->AsList()[std::size_t(found - children.begin())].GetPlace();
        return (list ? *list : _document).GetPlace();
    }

    const Node& _document;
    const Node* _static = nullptr;
    const Node* _dynamic = nullptr;
    std::array<const Object*, 2> _parts{};
};

std::string Format(const Vec2& point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// The characters that play, the switched-off ones left out as the game leaves them out.
struct Cast {
    std::vector<const Object*> heroes;
    std::vector<const Object*> enemies;
    // Filled independently of the other lists, so an enemy who is a boss stands in both.
    std::vector<const Object*> bosses;
    std::vector<const Object*> strays; ///< Characters that a retry does not restore, nor the win count.
};

Cast FindCast(const Object& level)
{
    Cast cast;
    const auto* content = FindBelow<DynamicObjects>(level);
    // With no DynamicObjects in the level nothing counts as content, so the characters that are
    // switched on all become strays.
    const auto isContent = [&](const Object& object) {
        for (const Object* each = &object; each; each = each->GetParent()) {
            if (content && each == &content->GetObject())
                return true;
        }
        return false;
    };
    VisitAll(level, [&](const Object& object) {
        if (!IsSwitchedOn(object, level))
            return;
        const bool hero = object.GetComponent<Characters::Hero>() != nullptr;
        const bool enemy = object.GetComponent<Characters::Enemy>() != nullptr;
        if ((hero || enemy) && !isContent(object))
            cast.strays.push_back(&object);
        else if (hero)
            cast.heroes.push_back(&object);
        else if (enemy)
            cast.enemies.push_back(&object);
        // IBoss is looked for by a cast on each component, so whichever one implements it makes
        // the object a boss.
        if (std::ranges::any_of(object.GetComponents(), [](const auto& component) {
                return dynamic_cast<const Characters::EnemyProperties::IBoss*>(component.get()) != nullptr;
            }))
            cast.bosses.push_back(&object);
    });
    return cast;
}

/// Where a character's middle stands at the start.
Vec2 MiddleOf(const Object& character)
{
    return Vec2{character.GetPosition()} + Vec2{0, HeroMiddle};
}

} // namespace

// Keeps pointers to the level's objects, so the level must outlive it. Without "StaticObjects" it
// stays empty, with no walls and no hero. IsClosed is then true for want of a way out, so ask
// GetHero first.
RoomWalls::RoomWalls(const Object& level)
{
    const Object* staticObjects = level.FindChild("StaticObjects");
    if (!staticObjects)
        return;
    if (const auto* area = staticObjects->GetComponent<Area>())
        _bounds = area->GetRect();

    const int wallLayer = LayerTable::Get().IndexOf(Layer::Wall);
    VisitAll(*staticObjects, [&](const Object& object) {
        if (!IsSwitchedOn(object, level) || IsMoving(object))
            return;
        for (const auto& component : object.GetComponents()) {
            const auto* collider = dynamic_cast<const BoxCollider*>(component.get());
            if (!collider || collider->IsTrigger() || collider->GetLayer() != wallLayer)
                continue;
            const Bounds bounds = collider->GetBounds();
            // A wall that is not square is still recorded, box and all, so that CheckRoom can
            // refuse it by name.
            _walls.push_back({{bounds.min, bounds.max}, &object, IsSquare(object)});
        }
    });

    if (const auto* hero = FindBelow<Characters::Hero>(level)) {
        _hero = &hero->GetObject();
        _heroStart = Vec2{_hero->GetPosition()} + Vec2{0, HeroMiddle};
    }
    Fill();
}

void RoomWalls::Fill()
{
    // The grid stays empty here, a case that the queries below test for before they touch an edge.
    if (_walls.empty())
        return;
    Rect hull = _walls.front().box;
    for (const Wall& wall : _walls)
        hull = {glm::min(hull.min, wall.box.min), glm::max(hull.max, wall.box.max)};
    // The margin puts a ring of open cells round the walls, so that the flood can start at the
    // border and get at the walls from each side. Walls from 0 to 10 give outer edges at -1 and
    // 11.
    std::vector<float> xs{hull.min.x - Margin, hull.max.x + Margin};
    std::vector<float> ys{hull.min.y - Margin, hull.max.y + Margin};
    for (const Wall& wall : _walls) {
        xs.insert(xs.end(), {wall.box.min.x, wall.box.max.x});
        ys.insert(ys.end(), {wall.box.min.y, wall.box.max.y});
    }
    _grid.xs = SortedEdges(std::move(xs));
    _grid.ys = SortedEdges(std::move(ys));
    // The index of the first cell past the last row is the number of cells.
    _grid.cells.assign(_grid.Index(0, _grid.Rows()), Space);
    for (int row = 0; row < _grid.Rows(); ++row) {
        for (int column = 0; column < _grid.Columns(); ++column) {
            // No wall edge runs through a cell, so its middle speaks for the whole of it. A single
            // wall over 0..2 by 0..1 gives three by three cells, and only the one with its middle
            // at (1, 0.5) becomes Solid.
            const Vec2 middle = _grid.Middle({column, row});
            if (std::ranges::any_of(_walls, [&](const Wall& wall) {
                    return glm::all(glm::greaterThan(middle, wall.box.min)) &&
                           glm::all(glm::lessThan(middle, wall.box.max));
                }))
                _grid.At(column, row) = Solid;
        }
    }
    const std::vector<glm::ivec2> cameFrom = FloodFromBorder();
    if (_hero)
        FindWayOut(hull, cameFrom);
}

// Spreads breadth first, so the chain of cells in the result is a shortest one, counted in cells.
// Border cells keep -1, which ends the chain, as do cells that were not reached.
std::vector<glm::ivec2> RoomWalls::FloodFromBorder()
{
    constexpr glm::ivec2 None{-1};
    std::vector<glm::ivec2> cameFrom(_grid.cells.size(), None);
    std::deque<glm::ivec2> open;
    for (int row = 0; row < _grid.Rows(); ++row) {
        for (int column = 0; column < _grid.Columns(); ++column) {
            const bool border = row == 0 || column == 0 || row == _grid.Rows() - 1 || column == _grid.Columns() - 1;
            if (border && _grid.At(column, row) == Space) {
                _grid.At(column, row) = Outside;
                open.emplace_back(column, row);
            }
        }
    }
    for (; !open.empty(); open.pop_front()) {
        // No diagonal steps: the flood does not slip between two walls that touch only at a
        // corner.
        for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 next = open.front() + step;
            if (next.x < 0 || next.y < 0 || next.x >= _grid.Columns() || next.y >= _grid.Rows() ||
                _grid.At(next.x, next.y) != Space)
                continue;
            // Marked when it is queued, not when it is taken out, so a cell enters the queue only
            // once.
            _grid.At(next.x, next.y) = Outside;
            cameFrom[_grid.Index(next.x, next.y)] = open.front();
            open.push_back(next);
        }
    }
    return cameFrom;
}

// Leaves `_wayOut` empty for a hero in a closed room and also for one inside a wall, which
// `_heroInWall` tells apart. With a hole in the right wall, between x 9 and 10 and y 4 and 6, a
// hero at (5, 5) is led through (9.5, 5). The next cell has its middle beyond the hull, so (9.5,
// 5) is the point reported.
void RoomWalls::FindWayOut(const Rect& hull, const std::vector<glm::ivec2>& cameFrom)
{
    glm::ivec2 cell{IntervalOf(_grid.xs, _heroStart.x), IntervalOf(_grid.ys, _heroStart.y)};
    _heroInWall = _grid.At(cell.x, cell.y) == Solid;
    if (_grid.At(cell.x, cell.y) != Outside)
        return;
    // Back along the way that the flood came in, to the last cell that still lies among the walls: the gap.
    for (_wayOut = _grid.Middle(cell); cell.x >= 0; cell = cameFrom[_grid.Index(cell.x, cell.y)]) {
        const Vec2 middle = _grid.Middle(cell);
        if (!glm::all(glm::greaterThan(middle, hull.min)) || !glm::all(glm::lessThan(middle, hull.max)))
            break;
        _wayOut = middle;
    }
}

std::optional<Vec2> RoomWalls::FindOutside(const Rect& rect) const
{
    if (_grid.cells.empty())
        return rect.GetCenter();
    const Rect grid{{_grid.xs.front(), _grid.ys.front()}, {_grid.xs.back(), _grid.ys.back()}};
    // The cells say nothing about what lies beyond the grid, so a corner out there has to be
    // caught first and is itself the answer.
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        if (!grid.Contains(corner))
            return corner;
    }
    for (int row = 0; row < _grid.Rows(); ++row) {
        for (int column = 0; column < _grid.Columns(); ++column) {
            const Rect cell = _grid.Box(column, row);
            const Vec2 reach = Reach(cell, rect);
            // Sharing an edge is not enough: bounds that end at 10, flush with the outer edge,
            // reach 0 into the cell from 10 to 11. Bounds that end at 10.4 do reach in, and the
            // point returned has x = (10 + 10.4) / 2 = 10.2.
            if (_grid.At(column, row) == Outside && reach.x > Tolerance && reach.y > Tolerance)
                return (glm::max(cell.min, rect.min) + glm::min(cell.max, rect.max)) / 2.0f;
        }
    }
    return std::nullopt;
}

bool RoomWalls::IsOutside(const Vec2& point) const
{
    // The test for an empty grid must come first, since front() and back() need an element and
    // IntervalOf needs two edges.
    if (_grid.cells.empty() || point.x < _grid.xs.front() || point.x > _grid.xs.back() || point.y < _grid.ys.front() ||
        point.y > _grid.ys.back())
        return true;
    return _grid.At(IntervalOf(_grid.xs, point.x), IntervalOf(_grid.ys, point.y)) == Outside;
}

bool RoomWalls::IsInWall(const Vec2& point) const
{
    // IsOutside goes first because it also answers for an empty grid and for points beyond it,
    // where the lookup would fail or be clamped to a border cell.
    return !IsOutside(point) && _grid.At(IntervalOf(_grid.xs, point.x), IntervalOf(_grid.ys, point.y)) == Solid;
}

bool RoomWalls::IsWalled(const Rect& rect) const
{
    // A rectangle without width or height has nothing to cover.
    if (rect.GetSize().x <= Tolerance || rect.GetSize().y <= Tolerance)
        return true;
    if (_grid.cells.empty() || rect.min.x < _grid.xs.front() || rect.max.x > _grid.xs.back() ||
        rect.min.y < _grid.ys.front() || rect.max.y > _grid.ys.back())
        return false;
    for (int row = 0; row < _grid.Rows(); ++row) {
        for (int column = 0; column < _grid.Columns(); ++column) {
            const Rect cell = _grid.Box(column, row);
            const Vec2 reach = Reach(cell, rect);
            // Looks at cells and not at single walls, so several walls may cover the rectangle
            // between them.
            if (reach.x > Tolerance && reach.y > Tolerance && _grid.At(column, row) != Solid)
                return false;
        }
    }
    return true;
}

namespace {

/// Refuses a level that can never be won, or that the game cannot play: one hero, enemies to kill where he can reach
/// them, and a boss where the level says that one is fought.
void CheckCast(const Object& level, const RoomWalls& room, const Places& places)
{
    const Cast cast = FindCast(level);
    const auto refuse = [](const std::string& place, const std::string& expected) {
        throw ContentError(fmt::format("{}: expected {}", place, expected));
    };
    // Comes before the search for a hero, so that one put in the wrong part is reported as
    // misplaced and not as missing.
    if (!cast.strays.empty())
        refuse(places.Of(*cast.strays.front()), "the hero and the enemies among the level's dynamic objects, where a "
                                                "retry restores them and the win counts them");
    if (cast.heroes.empty())
        refuse(places.OfContent(), "a hero among the dynamic objects, switched on");
    if (cast.heroes.size() > 1)
        refuse(places.Of(*cast.heroes[1]),
               fmt::format("one hero in a level, but there is one already at {}", places.Of(*cast.heroes[0])));
    if (cast.enemies.empty())
        refuse(places.OfContent(), "at least one enemy that is switched on: a level is won when all are dead");

    const auto* root = level.GetComponent<Level>();
    const bool bossLevel = root && root->bossLevel;
    if (bossLevel && cast.bosses.empty())
        refuse(places.OfRoot(), "a boss to fight in a level with \"bossLevel: true\"");
    // Without it the HUD counts him as one more foe in its strip of enemies.
    if (!bossLevel && !cast.bosses.empty())
        refuse(places.Of(*cast.bosses.front()),
               "a level that fights a boss to say so on its root, with \"components: [Level: {bossLevel: true}]\"");

    // By now there is exactly one hero. Characters are measured at their middle and not at their
    // feet: one standing at y = 2 is tested at 2.45.
    const Rect bounds = room.GetBounds();
    for (const Object* hero : cast.heroes) {
        if (!bounds.Contains(MiddleOf(*hero)))
            refuse(places.Of(*hero), fmt::format("the hero to start within the bounds, which the cameras show, but "
                                                 "he stands at {}",
                                                 Format(MiddleOf(*hero))));
    }
    for (const Object* enemy : cast.enemies) {
        const Vec2 middle = MiddleOf(*enemy);
        if (!bounds.Contains(middle))
            refuse(places.Of(*enemy), fmt::format("an enemy within the bounds, which the cameras show, but he stands "
                                                  "at {}",
                                                  Format(middle)));
        // A middle that is neither Outside nor Solid lies in a Space cell, one that the flood
        // could not reach.
        if (room.IsOutside(middle) || room.IsInWall(middle))
            refuse(places.Of(*enemy),
                   fmt::format("an enemy in the room that the walls close, but he stands at {}", Format(middle)));
    }
}

} // namespace

void CheckRoom(const Object& level, const Node& document)
{
    if (!level.GetComponent<Level>())
        document.Fail("a Level on its root, as \"template: Levels/Base\" gives it");
    const RoomWalls room(level);
    const Places places(level, document);
    const auto refuse = [](const std::string& place, const std::string& expected) {
        throw ContentError(fmt::format("{}: expected {}", place, expected));
    };

    const auto& walls = room.GetWalls();
    // Shapes are checked before pairs, because the overlap below is measured on boxes that run
    // along the axes.
    for (const RoomWalls::Wall& wall : walls) {
        const Vec2 size = wall.box.GetSize();
        if (!wall.square)
            refuse(places.Of(*wall.object), "a wall whose sides run along the axes");
        if (std::min(size.x, size.y) < LeastThickness - Tolerance)
            refuse(places.Of(*wall.object),
                   fmt::format("a wall at least {} thick, not {:.2f} by {:.2f}", LeastThickness, size.x, size.y));
    }
    for (auto wall = walls.begin(); wall != walls.end(); ++wall) {
        for (auto other = std::next(wall); other != walls.end(); ++other) {
            const Vec2 reach = Reach(wall->box, other->box);
            // Walls with a clear gap between them pass here, and if the gap opens the room the
            // flood finds it. Walls that touch or overlap too little do not: a floor over 0..10 by
            // 0..1 and a wall over 9..10 by 0.8..8 share 1 by 0.2, and 0.2 is less than 0.5.
            if (reach.x < -Tolerance || reach.y < -Tolerance || std::min(reach.x, reach.y) >= LeastOverlap - Tolerance)
                continue;
            // The later wall of the pair is the one blamed. The overlap is raised to 0, since
            // walls that just touch can measure a hair below it.
            refuse(places.Of(*other->object),
                   fmt::format("walls that overlap by at least {} where they meet, but this one meets the wall at {} "
                               "by {:.2f}",
                               LeastOverlap, places.Of(*wall->object), std::max(0.0f, std::min(reach.x, reach.y))));
        }
    }
    if (room.GetHero()) {
        // Must come before IsClosed, which also holds for a hero inside a wall, as no way out is
        // sought for him.
        if (room.IsHeroInWall())
            refuse(places.Of(*room.GetHero()), "the hero to start in the room, not inside a wall");
        if (!room.IsClosed())
            refuse(
                places.Of(*room.GetHero()),
                fmt::format("a room that walls close in, but the hero can get out past {}", Format(room.GetWayOut())));
        // Only means something once the room is closed: in an open one the flood has marked the
        // inside as well, and the bounds would get the blame. A level with a hero but no walls
        // ends here, since FindOutside then returns the middle of the bounds.
        if (const std::optional<Vec2> outside = room.FindOutside(room.GetBounds()))
            refuse(places.OfBounds(),
                   fmt::format("bounds inside the walls' outer edges, but they reach out to {}", Format(*outside)));
    }
    // Last, because its test of the enemies' places needs a closed room. It also runs without a
    // hero, since it is what refuses a level that lacks one.
    CheckCast(level, room, places);
}

} // namespace Managers
