#pragma once

#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/RoomCheck.h"
#include "Tests/Support/Headless.h"
#include "Tools/Driver/Playtest.h"

#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace Testing {

/// The numbers of the level files that ship, in order.
std::vector<int> ShippedLevels();
/// How the random player plays: one seed at 60 frames a second, or, with BLINKBLADE_LONG_LEVEL_TESTS set in the
/// environment, several seeds at two frame rates.
struct PlayerRun {
    std::uint64_t seed;
    int framesPerSecond;
};
std::vector<PlayerRun> PlayerRuns();

/// One shipped level, from a save at it, on a screen of the given size and over the house advertisements, touched only
/// as a player touches it.
class LevelPlay {
public:
    explicit LevelPlay(int level, Engine::PixelSize screen = Headless::PhoneSize, std::uint64_t seed = 1,
                       int framesPerSecond = 60);
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    Driver::Playtest& GetGame() { return *_game; }
    int GetFramesPerSecond() const { return _framesPerSecond; }

    /// Until the home screen offers to play, past the advertisement that opens the game.
    void ReachHome();
    /// From the home screen: presses play, closes a tutorial's card, and waits for the attempt to take input.
    void Begin();
    /// An attempt takes input.
    static bool IsPlaying();
    /// The attempt is won or lost.
    static bool IsOver();
    /// From a lost attempt to the next, as a player who will not watch an advertisement.
    void Retry();

    /// Game time, closing any full-screen advertisement that comes up meanwhile.
    void RunFor(double seconds, const std::function<void()>& eachFrame = {});
    /// False when it did not come true within `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Presses, drags and releases so that the hero throws along `direction`; returns once the kunai is away. The
    /// press teleports the hero first if the kunai is out.
    void Throw(const Engine::Vec2& direction, const std::function<void()>& eachFrame = {});
    /// A tap while the kunai is out.
    void Teleport(const std::function<void()>& eachFrame = {});

    /// The walls of the level being played.
    const Managers::RoomWalls& GetRoom() const { return *_room; }
    static Characters::Hero& GetHero();
    static Engine::Vec2 GetKunai();
    /// Where on the screen, in pixels, the colliders of that object and its parts are.
    static Engine::Rect OnScreen(Engine::Object& object);
    /// The hero, the enemies and the hazards of the attempt: all that the level put in play.
    static std::vector<Engine::Object*> FindCast();
    /// What a player sees of that object and its parts, in the world: its models, or its pictures if it has none.
    static std::optional<Engine::Rect> FindDrawn(Engine::Object& object);
    /// The hazards of the level, in its fixed part and in play: whatever kills, blows up, breaks or moves.
    static std::vector<Engine::Object*> FindHazards();
    /// All that a hazard may be seen to cover, in the world: a turning block's whole circle, a sliding block's path,
    /// a beam as far as it shines. Other things, where they are drawn.
    static std::optional<Engine::Rect> FindReach(Engine::Object& object);
    /// Where on the screen, in pixels, a part of a screen is.
    static Engine::Rect FrameOnScreen(const Engine::Object& object);
    /// The banner advertisement, in pixels, while it is shown.
    static std::optional<Engine::Rect> FindBanner();

private:
    Headless _headless;
    int _level;
    int _framesPerSecond;
    std::optional<Driver::Playtest> _game;
    std::optional<Managers::RoomWalls> _room;
};

/// Throws in random directions, and teleports after the kunai after a random while, or lets it lie and throws again.
class RandomPlayer {
public:
    RandomPlayer(LevelPlay& play, std::uint64_t seed) : _play(play), _random(seed) {}

    /// One throw and what follows it, until the next throw may begin.
    void Move(const std::function<void()>& eachFrame);

private:
    LevelPlay& _play;
    std::mt19937_64 _random;
};

} // namespace Testing
