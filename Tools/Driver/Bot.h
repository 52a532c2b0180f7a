#pragma once

#include "Tools/Driver/BeamClock.h"
#include "Tools/Driver/Playtest.h"

#include <map>
#include <optional>
#include <set>

namespace Driver {

class RoomMap;

/// Plays with presses, drags and releases alone, and looks afresh in every frame. It throws where one throw kills the
/// most: straight at an enemy, into a bomb among enemies, or off one wall or two. Failing that it throws toward a place
/// from which it will see one, and teleports there. It never lands on spikes, in a lit beam or within reach of a blow,
/// never sets off a bomb beside itself, steps out of the way of a shot that comes at it, and holds its throw while a
/// boss is shielded or on the move.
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
    /// The same, along a direction rather than at a point.
    void ThrowAlong(const std::function<Engine::Vec2()>& getDirection);

    int CountThrows() const { return _throws; }
    /// How the attempt ended, in a few words: "won", what killed the hero, or who was left when time ran out.
    std::string DescribeEnding() const;

private:
    /// A shot in flight that will pass through the hero where he is.
    struct Threat {
        const void* shot;
        Engine::Vec2 at;
        Engine::Vec2 heading;
    };

    /// Where a shot was in the last frame, and how far it had come in it.
    struct Sighting {
        Engine::Vec2 position;
        Engine::Vec2 step;
        float time; ///< Seconds of game time that the step took.
    };

    void RunFrame();
    void Press(const Engine::Vec2& pixel);
    void Release();
    /// Notes what killed the hero, in the frame he died.
    void Watch();

    std::optional<Threat> FindThreat() const;
    /// Throws where it kills, or toward a view of an enemy, and follows the kunai.
    void TakeTurn();
    /// Of the places that one throw reaches and that are safe to land on, the one that `rate` rates highest.
    static Engine::Vec2 FindSafePlace(const RoomMap& room, const Engine::Vec2& chest,
                                      const std::function<float(const Engine::Vec2&)>& rate);
    /// As far from the beams as one throw goes.
    void Flee();
    /// Out of the way of a shot.
    void Dodge(const Threat& threat);
    /// Until the kills that it expects are done, and then until the kunai is somewhere safe to land, or lies still.
    /// False when the kills did not come.
    bool FollowKill(const std::vector<int>& kills, int living);
    void FollowTo(const Engine::Vec2& target);
    /// The same, once the kunai is somewhere safe to land, or lies still where only spikes or a blow await, or lies in
    /// a beam's path that will be dark until he has landed and left it.
    void GoToKunaiSafely();
    /// Teleports to the kunai where it lies, and waits until it is back in hand.
    void GoToKunai();
    /// A beam is about to light the hero where he is, or where he is falling.
    bool MustLeave(const RoomMap& room) const;
    bool IsPlaying() const;

    Playtest& _game;
    double _deadline = std::numeric_limits<double>::infinity();
    int _throws = 0;
    std::set<const void*> _dodged; ///< Shots in flight that it has stepped away from.
    std::map<const void*, Sighting> _shotsSeen;
    std::vector<std::pair<Engine::Vec2, Engine::Vec2>> _missed; ///< Throws that missed: where from, and along what.
    std::string _ending;
    BeamClock _beamClock;
};

} // namespace Driver
