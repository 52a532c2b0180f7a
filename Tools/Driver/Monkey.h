#pragma once

#include "Engine/Core/Log.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Tools/Driver/AttemptWatch.h"
#include "Tools/Driver/Playtest.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>

namespace Driver {

/// A careless, restless player. It taps the controls it can see and the screen anywhere, drags every length, presses
/// twice, holds a press while the screens change, sits idle, sends the application's pause notice, now and then lets
/// the bot play a stretch, and now and then quits and comes back at another level. Meanwhile the advertisements fail
/// or come late in every way. After every frame it checks that nothing in the scene has a position that is not a
/// number, that the coins are never negative, and that the game's state reads sanely; at the end, that the bot can
/// still start and win the level the game is at. A run is repeated exactly by its seed.
///
/// A `Device` and an `AudioOutput` must exist for as long as it does, and no other game may run meanwhile.
class Monkey {
public:
    struct Options {
        Engine::RuntimeSettings settings; ///< With the data folder that the run plays in, and keeps.
        std::uint64_t seed = 1;
        std::int64_t frames = 30000; ///< The random play; the last check's frames come on top.
        /// Each quit comes back at a frame rate of these, chosen at random. The run starts at the first.
        std::vector<int> framesPerSecond{60, 30, 120};
        /// Frames between the lines on standard error that say how far it has come; 0 for none.
        std::int64_t progressEvery = 0;
    };

    /// What the run did, and what went wrong.
    struct Report {
        std::uint64_t seed = 0;
        std::int64_t frames = 0;
        int actions = 0;
        int quits = 0;
        int wins = 0;
        int losses = 0;
        int revives = 0;
        bool playedOn = false;             ///< The bot won the level that the run ended at.
        std::vector<std::string> faults;   ///< Each with what led up to it.
        std::set<std::string> screens;     ///< Those that were seen up.
        std::map<std::string, int> taps;   ///< Of each control, "Screen/Control".
        std::set<int> levels;              ///< Those whose attempt was started.
        std::map<std::string, int> moves;  ///< Of each kind.
        std::map<std::string, int> errors; ///< Error lines of the game's log, by their text.

        nlohmann::ordered_json ToJson() const;
    };

    explicit Monkey(Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    Report Run();

    /// The first object of the world that is far past any level or has a position that is not a number, or none. An
    /// interface is placed in canvas units, of which a long and narrow screen has more than any level, so its objects
    /// are left out.
    static std::optional<std::string> FindOutOfTheWorld();

private:
    using Random = std::mt19937_64;

    // The player's moves. Each leaves the pointer up.
    void Act();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void Throw();
    void Flick();
    void PressTwice();
    void Hold();
    void Idle();
    void PauseAndResume();
    void LetTheBotPlay();
    void ChangeTheAds();
    /// Quits the game and starts it again from its save, which may first be set to another level.
    void Quit();

    /// The last check: from wherever the run stopped, the bot starts and wins the level.
    bool PlayOn();
    /// Presses the way on to the next attempt, and says whether there was one.
    bool PressOnward();

    void Start();
    void Press(const Engine::Vec2& pixel);
    void Move(const Engine::Vec2& pixel);
    void Release();
    void RunFrames(int count);
    /// Checks the frame just run, and notes what there was to see.
    void Check();
    void CheckState();
    void Fault(const std::string& what);
    void Note(std::string what);
    void NoteLog(Engine::Log::Level level, std::string_view line);
    std::string Recall() const;

    int Uniform(int least, int most);
    float Uniform(float least, float most);
    bool Chance(double probability);
    Engine::Vec2 AnyPixel(float margin = 0);
    std::string Describe(const Engine::Vec2& pixel) const;

    static void OnDeath();

    Options _options;
    Random _random;
    std::shared_ptr<Services::LocalAdNetwork::Conditions> _ads;
    std::optional<Playtest> _game;
    int _fps = 60;
    int _lastLevel = 1;      ///< Of the campaign, as the content holds it.
    std::int64_t _frame = 0; ///< Of the whole run, over every quit.
    std::int64_t _progressAt = 0;
    AttemptWatch _attempts;
    int _frozenFrames = 0; ///< In a row, in which time stood still with nothing over the game.
    int _stuckFrames = 0;  ///< In a row, with nothing to press and no attempt to play.
    Report _report;
    std::deque<std::string> _trace; ///< What it did lately, for the report of a fault.
    mutable std::mutex _logMutex;   ///< The game's log may be written from any thread.
    std::deque<std::string> _log;   ///< The game's last lines.
};

} // namespace Driver
