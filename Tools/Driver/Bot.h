#pragma once

#include "Tools/Driver/Playtest.h"

namespace Driver {

/// Plays with presses, drags and releases alone. It throws at an enemy that it can see, and otherwise throws toward a
/// place from which it will see one and teleports there. It holds its throw while a boss is shielded or on the move,
/// and steps out of the way of a glob in flight by throwing across its path and teleporting after the kunai. It looks
/// afresh in every frame, and plans no bounces.
class Bot {
public:
    explicit Bot(Playtest& game) : _game(game) {}

    /// An attempt is running and takes input.
    static bool CanPlay();
    /// A tutorial's video card holds the aim back until it is closed, which it can be a little after it comes up.
    /// While the aim is held back this waits for the close control, at most `seconds` of game time, and presses it.
    static void CloseTutorialCard(Playtest& game, float seconds = 5);

    /// Until the attempt ends, or for that long on the real-time clock.
    void Play(float seconds);
    /// One throw, which it does not follow. The press that begins it teleports the hero if the kunai is out.
    /// `getTarget` is asked in each frame of the aim. It returns when the kunai has left the hand.
    void ThrowAt(const std::function<Engine::Vec2()>& getTarget);

    int CountThrows() const { return _throws; }

private:
    static Engine::Vec2 ChooseTarget();
    void FollowKunai(const Engine::Vec2& target);
    /// Out of the way of the glob that is now at `glob`.
    void Dodge(const Engine::Vec2& glob);
    /// Teleports to the kunai where it lies, and waits until it is back in hand.
    void GoToKunai();
    /// A glob is in flight that the hero has not yet stepped away from.
    bool IsUnmetGlobInFlight() const;
    bool IsPlaying() const;

    Playtest& _game;
    double _deadline = std::numeric_limits<double>::infinity();
    int _throws = 0;
    bool _dodged = false; ///< The glob in flight has had its dodge.
};

} // namespace Driver
