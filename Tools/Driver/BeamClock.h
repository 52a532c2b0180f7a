#pragma once

#include "Engine/Core/Math.h"

#include <deque>
#include <map>
#include <optional>

namespace Driver {

/// The beams as the bot has watched them, frame by frame: how far each was drawn, and so the rhythm in which it blinks,
/// or in which a block that passes through it shades what lies beyond. It knows no more than a player who watches.
class BeamClock {
public:
    /// Notes how far each beam is drawn now.
    void Watch();

    /// How far beyond its start the beam lights things, at the least, over a stretch of game time.
    struct Span {
        const void* beam;
        float reach; ///< Units from the beam's start at which it enters what is to be kept out of it.
    };

    /// The beam will not reach that far at any time from `from` to `to`, seconds of game time. False when it has not
    /// been seen to go dark there twice in the same rhythm.
    bool IsDark(const Span& span, double from, double to) const;
    /// The longest that the beam stays short of that reach, in one round of its rhythm; 0 when it has none.
    double FindLongestDark(const Span& span) const;
    /// The beam has stayed where it is for a while: it is no boss's.
    bool IsSteady(const void* beam) const;

private:
    struct Sighting {
        double time;
        float reach; ///< How far it was drawn: 0 while it is off.
    };

    /// What it has seen of one beam since the beam last moved.
    struct Watched {
        Engine::Vec2 start{0};
        Engine::Vec2 way{0};
        std::deque<Sighting> sightings;
    };

    /// How often the beam begins to reach a given distance, seen in the same rhythm round after round.
    struct Rhythm {
        double period = 0; ///< Seconds of game time.
    };

    static std::optional<Rhythm> FindRhythm(const Watched& watched, float reach);
    /// The same for a beam by its identity, once a whole round of it has been seen; and what was seen of it.
    std::optional<Rhythm> FindRhythm(const void* beam, float reach, const Watched*& watched) const;
    /// It will reach that far at a time, by what was seen of it then or a whole number of rounds before. A time
    /// before what was seen counts as lit.
    static bool IsLit(const Watched& watched, const Rhythm& rhythm, float reach, double time);
    /// It reached that far at a time that has been seen.
    static bool WasLit(const Watched& watched, float reach, double time);

    std::map<const void*, Watched> _beams;
};

} // namespace Driver
