#pragma once

#include "Engine/Core/Math.h"
#include "Tools/Driver/BeamClock.h"

#include <functional>
#include <optional>
#include <vector>

namespace Characters::Mafia {
class ShieldPistolMafia;
}

namespace Driver {

/// A box in the plane of play that may be turned: a wall, a block on the move, a shield.
struct Slab {
    Engine::Vec2 center{0};
    Engine::Vec2 across{1, 0}; ///< Its own x axis, of unit length.
    Engine::Vec2 half{0};

    Engine::Vec2 ToLocal(const Engine::Vec2& point) const;
    bool Contains(const Engine::Vec2& point, float margin = 0) const;
    /// The segment passes within `margin` of the box.
    bool IsCrossed(const Engine::Vec2& from, const Engine::Vec2& to, float margin = 0) const;
    /// How far along the segment, as a share of it, it first comes within `margin` of the box; none if it never does.
    std::optional<float> FindEntry(const Engine::Vec2& from, const Engine::Vec2& to, float margin = 0) const;
    /// The outward normal of the face nearest to a point.
    Engine::Vec2 GetNormal(const Engine::Vec2& point) const;
    bool Overlaps(const Engine::Rect& rect) const;
    /// The axis-aligned box round it.
    Engine::Rect GetRect() const;
};

/// An enemy as the bot sees it.
struct Foe {
    Engine::Vec2 chest{0};
    Engine::Rect body;   ///< Its collider's bounds.
    bool ranged = false; ///< It throws or shoots at a hero in view.
    bool boss = false;
};

/// A bomb that has not gone off.
struct BombSite {
    Engine::Vec2 middle{0}; ///< Of its blast.
    Engine::Vec2 touch{0};  ///< Of its body, where the kunai sets it off.
    bool deadly = false;    ///< Its blast kills the hero too.

    /// Its blast would kill the foe.
    bool Reaches(const Foe& foe) const;
};

/// What one throw would do, as far as the bot can tell: a straight flight and then, after the first bounce, a fall.
struct Flight {
    std::vector<int> kills; ///< Indices into the foes, in the order struck.
    int bounces = 0;        ///< Before the last kill.
    bool killsHero = false; ///< It sets off a bomb too near him.
    float reach = 0;        ///< Units flown to the last kill.
    Engine::Vec2 direction{0};
};

/// A beam's path, lit or not, from its start to the first wall that stays put.
struct BeamPath {
    Engine::Vec2 from{0};
    Engine::Vec2 to{0};
    const void* beam = nullptr; ///< Which, to the beam clock.
};

/// When a landing in a beam's path is judged.
enum class Timing {
    Whenever, ///< Some time: the beam goes dark in a rhythm that has been seen, long enough to land and leave.
    Now,      ///< At once: the beam will be dark from the teleport until he is out of its path again.
};

/// The level as the bot sees it in one frame: the walls where they are now, the shields, the crates, the bombs, and
/// what kills the hero where he stands or lands.
class RoomMap {
public:
    /// Looks at the running level. Without a clock every beam's path is deadly, lit or dark.
    explicit RoomMap(const BeamClock* clock = nullptr);

    /// A kunai would get from one point to the other without touching a wall or a shield. Crates it goes through.
    bool IsClear(const Engine::Vec2& from, const Engine::Vec2& to) const;
    /// The furthest safe point that one throw reaches along the shortest way to a place that `isGoal` accepts.
    /// Gives `from` when there is no way.
    Engine::Vec2 FindNextStop(const Engine::Vec2& from, const std::function<bool(const Engine::Vec2&)>& isGoal) const;
    /// A hero who arrives at `chest` would come to rest without falling onto spikes or into reach of a blow, and would
    /// be out of every beam's path while it is lit, until he leaves with his next throw.
    bool IsSafeLanding(const Engine::Vec2& chest, Timing timing = Timing::Whenever) const;
    /// A hero who arrives at `chest` is in a beam's path, lit or dark, there or on his way down.
    bool IsBeamOnTheWay(const Engine::Vec2& chest) const;
    /// A hero at `chest` stands where a pistol fires, and its bearer is at the end of his beat or near it.
    bool IsUnderFire(const Engine::Vec2& chest) const;
    /// A beam that stays put will light the hero at `chest`, on the move at `velocity`, within `seconds` of game time.
    bool IsLitSoon(const Engine::Vec2& chest, const Engine::Vec2& velocity, float seconds) const;
    /// Where a hero let go at `chest` comes to rest: straight down, on the first floor beneath.
    Engine::Vec2 FindRest(const Engine::Vec2& chest) const;
    /// What would kill a hero standing at `chest`: "spikes", "a laser", "a blow", "a pistol", or null when nothing
    /// would.
    const char* FindDanger(const Engine::Vec2& chest) const;
    /// A ledge hangs low over a hero standing at `chest`, out of the way of a beam swept along the floor from above.
    bool IsSheltered(const Engine::Vec2& chest) const;
    /// How far a point is from the nearest beam, lit or not; very far when there is none.
    float FindBeamDistance(const Engine::Vec2& point) const;
    /// A throw from `from` along `direction`.
    Flight Follow(const Engine::Vec2& from, const Engine::Vec2& direction) const;
    /// The straight throw at an enemy or a bomb that kills the most, among the directions that `isAllowed` lets it
    /// try, and no kills when there is none.
    Flight FindStraightThrow(const Engine::Vec2& from, const std::function<bool(const Engine::Vec2&)>& isAllowed) const;
    /// A straight throw from there would reach an enemy, or a bomb among enemies that is far enough off.
    bool HasStraightThrow(const Engine::Vec2& from) const;
    /// A throw off one wall or two that kills, in the middle of the widest spread of aim that kills the same, among the
    /// directions that `isAllowed` lets it try. Bosses move and shield themselves, and are not banked at.
    Flight FindBankShot(const Engine::Vec2& from, const std::function<bool(const Engine::Vec2&)>& isAllowed) const;

    const Engine::Rect& GetBounds() const { return _bounds; }
    const std::vector<Foe>& GetFoes() const { return _foes; }

private:
    /// When a hero is in a beam's path, in seconds from now, and from how far along the beam.
    struct Exposure {
        BeamClock::Span span;
        float from;
        float to;
    };

    /// The beams' paths that a hero at `chest`, falling or sliding down a wall from `velocity`, is in within `stay`
    /// seconds of game time; or, for a landing, `fromRest`, that long where he arrives and as long again where he
    /// stops; `margin` is how far round him a beam counts.
    std::vector<Exposure> FindExposures(const Engine::Vec2& chest, const Engine::Vec2& velocity, float stay,
                                        float margin, bool fromRest) const;
    /// He would cling to a wall there, and slide down it more slowly than he falls.
    bool IsBesideWall(const Engine::Vec2& chest) const;
    bool HasRoomForHero(const Engine::Vec2& chest) const;
    bool IsDangerous(const Engine::Rect& body) const;
    void AddLinesOfFire(const Characters::Mafia::ShieldPistolMafia& gunman);

    Engine::Rect _bounds;
    std::vector<Slab> _walls;  ///< What stops the hero.
    std::vector<Slab> _blocks; ///< What turns the kunai: the walls without the crates, and the shields.
    std::vector<Foe> _foes;
    std::vector<BombSite> _bombs; ///< Those that have not gone off.
    std::vector<Engine::Rect> _spikes;
    std::vector<Engine::Rect> _blows; ///< The reach of melee attacks.
    /// Where a pistol fires at the end of its bearer's patrol, as far as the first wall, while he is at that end or
    /// near it. How far along his beat he is depends on how long the player waited before Play.
    std::vector<Engine::Rect> _linesOfFire;
    std::vector<BeamPath> _beams; ///< Lit or not: a dark one lights again.
    const BeamClock* _clock;
};

} // namespace Driver
