#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Characters/Hero.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A wall, floor, ledge or ceiling, from its lower left corner to its upper right.
struct Box {
    Engine::Vec2 from;
    Engine::Vec2 to;

    bool Contains(const Engine::Vec2& point, float margin = 0) const;
    /// The segment passes through the box, shrunk by `margin` on every side.
    bool IsCrossed(const Engine::Vec2& start, const Engine::Vec2& end, float margin) const;
    /// How far the box reaches into the other one, along the axis where it reaches least. None when they are apart.
    float Overlap(const Box& other) const;
};

/// A closed room of a test's own, written as the first level: its walls, and where the hero starts.
struct Room {
    std::vector<Box> walls;
    Engine::Vec2 hero{0};
    /// More placements for the level's dynamic objects, as YAML list items. Where they place no enemy, the room gets a
    /// harmless spectator, since the game plays no level without one; he is switched off as soon as the attempt begins.
    std::string extra;

    /// Ledges, floor, walls and ceiling: 8 wide and 14 high inside, with two ledges and a low step of ceiling.
    static Room Dojo();
    /// A long hall of 14 by 6, for a flight of more than 10 units either way.
    static Room Hall();

    std::string ToLevel() const;
    /// The wall that a point lies in, if any.
    const Box* FindWall(const Engine::Vec2& point, float margin = 0) const;
    bool IsCrossed(const Engine::Vec2& start, const Engine::Vec2& end, float margin) const;
    /// The inside of the room, without the walls at its edges.
    Box Inside() const;
};

/// The real game from its loading scene, over the shipped content but with a level of the test's own, on a fixed
/// clock, touched only as a player touches it.
class Arena {
public:
    Arena(const Room& room, int framesPerSecond, std::uint64_t seed = 1);
    /// The shipped levels, from a save at `level`, wearing `skin` when given.
    Arena(int level, int framesPerSecond, std::uint64_t seed = 1, std::optional<int> skin = {});

    Driver::Playtest& GetGame() { return *_game; }
    Characters::Hero& GetHero() const;
    Engine::Component& GetKunai() const;
    Engine::RigidBody& GetKunaiBody() const;
    Engine::Vec2 GetKunaiPosition() const;
    Engine::Vec2 GetChest() const;
    std::string GetHeroState() const { return GetHero().Animator->GetState(); }
    int GetFramesPerSecond() const { return _framesPerSecond; }

    /// Presses, drags and releases so that the hero throws along `direction`. Returns once the kunai has left the hand.
    /// The press teleports the hero first if the kunai is out.
    void Throw(const Engine::Vec2& direction);
    /// A tap while the kunai is out: the hero goes to it and stays in slow motion.
    void Teleport();

    /// Game time, however the clock runs.
    void RunFor(float seconds, const std::function<void()>& eachFrame = {});
    /// Gives the number of frames, or -1 when it did not come true within `seconds` of game time.
    int RunUntil(const std::function<bool()>& done, float seconds);

private:
    void Start(const Engine::RuntimeSettings& settings, int framesPerSecond);

    Testing::Headless _headless;
    Engine::TemporaryFolder _content;
    int _framesPerSecond;
    std::optional<Driver::Playtest> _game;
};

} // namespace Testing
