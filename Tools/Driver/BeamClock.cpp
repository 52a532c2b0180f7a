#include "Tools/Driver/BeamClock.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"
#include "Scripts/Blocks/Laser.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Driver {
namespace {

constexpr double Remembered = 15; ///< Seconds of game time: three rounds of the slowest rhythm in the campaign.
constexpr double Jitter = 0.1;    ///< Seconds by which two rounds may differ and still be one rhythm: a frame or two.
constexpr double Briefest = 0.3;  ///< Seconds: anything quicker is a flicker, not a rhythm to time a teleport by.
constexpr double Step = 0.01;     ///< Seconds between the moments that a stretch of time is looked at.
constexpr double Flicker = 0.1;   ///< Seconds: a change that does not last as long is not one.

} // namespace

void BeamClock::Watch()
{
    constexpr double Gap = 0.25; // Seconds of game time unwatched, after which what was seen may be out of step.
    const double now = Clock::Get().GetGameTime();
    std::map<const void*, Watched> beams;
    for (const Ref<Blocks::Laser>& laser : World::Get().GetRoot().GetComponentsBelow<Blocks::Laser>()) {
        const Object& object = laser->GetObject();
        const Vec2 start = object.GetPosition();
        const Vec2 way = Normalized(Vec2{object.GetRotation() * Right});
        // Only the beams still there are remembered: a retry builds new ones, which blink from the start again.
        Watched& watched = beams[laser.Get()];
        if (const auto known = _beams.find(laser.Get()); known != _beams.end())
            watched = std::move(known->second);
        // A beam that moves, as a boss's does, keeps no rhythm in any one place.
        const bool moved = glm::distance(watched.start, start) > 0.01f || glm::dot(watched.way, way) < 0.9999f;
        if (moved || (!watched.sightings.empty() && watched.sightings.back().time < now - Gap))
            watched = {start, way, {}};
        const bool drawn = laser->IsOn() && laser->IsEnabled() && object.IsActive();
        const float reach = drawn ? glm::distance(start, Vec2{laser->GetEnd()}) : 0;
        if (!watched.sightings.empty() && watched.sightings.back().time >= now)
            watched.sightings.back().reach = reach;
        else
            watched.sightings.push_back({now, reach});
        while (watched.sightings.front().time < now - Remembered)
            watched.sightings.pop_front();
    }
    _beams = std::move(beams);
}

bool BeamClock::WasLit(const Watched& watched, float reach, double time)
{
    const auto after =
        std::ranges::upper_bound(watched.sightings, time, std::less{}, [](const Sighting& seen) { return seen.time; });
    return after != watched.sightings.begin() && std::prev(after)->reach > reach;
}

std::optional<BeamClock::Rhythm> BeamClock::FindRhythm(const Watched& watched, float reach)
{
    // A block's corner that grazes the beam makes it flicker for a frame or two as it comes and goes: a change counts
    // once it has lasted.
    std::vector<double> lit;
    std::vector<double> dark;
    const auto& seen = watched.sightings;
    bool was = !seen.empty() && seen.front().reach > reach;
    for (std::size_t index = 1; index < seen.size(); ++index) {
        const bool is = seen[index].reach > reach;
        if (is == was)
            continue;
        std::size_t last = index;
        while (last + 1 < seen.size() && (seen[last + 1].reach > reach) == is &&
               seen[last + 1].time < seen[index].time + Flicker)
            ++last;
        if (last + 1 == seen.size() || seen[last + 1].time < seen[index].time + Flicker)
            continue;
        (is ? lit : dark).push_back(seen[index].time);
        was = is;
    }
    if (lit.size() < 2 || dark.size() < 2)
        return std::nullopt;
    const auto lastRound = [](const std::vector<double>& times, std::size_t back) {
        return times[times.size() - back] - times[times.size() - back - 1];
    };
    const double period = lastRound(lit, 1);
    // Every round that has been seen whole must agree, else it is no rhythm.
    const bool steady = std::abs(lastRound(dark, 1) - period) < Jitter &&
                        (lit.size() < 3 || std::abs(lastRound(lit, 2) - period) < Jitter) &&
                        (dark.size() < 3 || std::abs(lastRound(dark, 2) - period) < Jitter);
    if (!steady || period < Briefest)
        return std::nullopt;
    return Rhythm{period};
}

bool BeamClock::IsLit(const Watched& watched, const Rhythm& rhythm, float reach, double time)
{
    // What is still to come is what was seen a whole number of rounds ago.
    const double now = watched.sightings.back().time;
    const double seen = time <= now ? time : time - rhythm.period * std::ceil((time - now) / rhythm.period);
    return seen < watched.sightings.front().time || WasLit(watched, reach, seen);
}

std::optional<BeamClock::Rhythm> BeamClock::FindRhythm(const void* beam, float reach, const Watched*& watched) const
{
    const auto found = _beams.find(beam);
    if (found == _beams.end() || found->second.sightings.empty())
        return std::nullopt;
    watched = &found->second;
    std::optional<Rhythm> rhythm = FindRhythm(found->second, reach);
    // A whole round must have been seen before now for the next to be foretold.
    if (rhythm && watched->sightings.front().time > watched->sightings.back().time - rhythm->period)
        rhythm.reset();
    return rhythm;
}

bool BeamClock::IsSteady(const void* beam) const
{
    constexpr double Settled = 1; // Seconds of game time.
    const auto found = _beams.find(beam);
    return found != _beams.end() && !found->second.sightings.empty() &&
           found->second.sightings.back().time - found->second.sightings.front().time >= Settled;
}

bool BeamClock::IsDark(const Span& span, double from, double to) const
{
    const Watched* watched = nullptr;
    const std::optional<Rhythm> rhythm = FindRhythm(span.beam, span.reach, watched);
    if (!rhythm)
        return false;
    for (int step = 0; from + step * Step <= to + Step / 2; ++step) {
        if (IsLit(*watched, *rhythm, span.reach, from + step * Step))
            return false;
    }
    return true;
}

double BeamClock::FindLongestDark(const Span& span) const
{
    const Watched* watched = nullptr;
    const std::optional<Rhythm> rhythm = FindRhythm(span.beam, span.reach, watched);
    if (!rhythm)
        return 0;
    // Over two rounds, so that a dark stretch across the turn of a round is seen whole.
    const double now = watched->sightings.back().time;
    double longest = 0;
    double darkSince = -1;
    for (int step = 0; step * Step <= 2 * rhythm->period; ++step) {
        const double time = now - rhythm->period + step * Step;
        if (IsLit(*watched, *rhythm, span.reach, time)) {
            darkSince = -1;
        } else {
            if (darkSince < 0)
                darkSince = time;
            longest = std::max(longest, time - darkSince);
        }
    }
    return longest;
}

} // namespace Driver
