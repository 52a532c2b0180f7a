#pragma once

#include "Scripts/SO/FinishLevel.h"
#include "Scripts/SO/StartLevel.h"

#include <optional>
#include <set>
#include <string>

namespace Driver {

/// Follows the attempts of the running game by the events that it raises as they come, not by its flags from frame to
/// frame, so that a revive and the win it brings in one frame are both seen. It names what breaks the rules of the
/// flow: an attempt ends once, after it was started by Play or revived; a revive goes on with a lost attempt and no
/// other; a win moves the next attempt on to the next level. A revived attempt runs with `startLevel` clear and ends
/// by a win or a loss like any other.
class AttemptWatch {
public:
    /// What all the games that it followed did.
    struct Tally {
        int wins = 0;
        int losses = 0;
        int revives = 0;
        std::set<int> levels; ///< Those whose attempt was started.
    };

    /// Listens to the game that runs now, from a new start of the flow, as long as that game's world lasts. The tally
    /// goes on from the games before. The watch must outlive the game.
    void Follow();

    /// The first break of the rules since it was last asked, if there was one.
    std::optional<std::string> TakeFault() { return std::exchange(_fault, std::nullopt); }
    const Tally& GetTally() const { return _tally; }

private:
    /// The attempt as the events tell it: set up (before Play, or after a retry or a new level), running, or ended.
    enum class Attempt { SetUp, Started, Revived, Won, Lost };

    void OnStart(const Kwelo::StartLevel& start);
    void OnRevive();
    void OnFinish(const Kwelo::FinishLevel& finish);
    void Break(std::string what);

    Attempt _attempt = Attempt::SetUp;
    int _level = 0;                ///< Of the attempt that was started last.
    std::optional<int> _nextLevel; ///< Where the attempt after a win must be.
    std::optional<std::string> _fault;
    Tally _tally;
};

} // namespace Driver
