/*
 * Checks the order of a game's attempts with a small state machine driven by three events: start,
 * revive and finish. Follow resets the state and hooks the handlers to an object in the current
 * world. Each handler first compares the event with the state left by the one before, reports a
 * mismatch through Break, and then takes on what the event says. Because the state moves on even
 * after a mismatch, later events are judged against what really happened last.
 */
#include "Tools/Driver/AttemptWatch.h"

#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <functional>
#include <limits>
#include <type_traits>

using namespace Engine;

namespace Driver {
namespace {

/// Calls `action` whenever the game raises `name`, for as long as `owner` lives.
template <class... Payload>
void Listen(Object& owner, const std::string& name, std::type_identity_t<std::function<void(const Payload&...)>> action)
{
    auto listener = std::make_unique<Listener<Payload...>>();
    listener->event = &AssetLibrary::Get().Load<Event<Payload...>>("Events/" + name);
    listener->responses.Add(owner, std::move(action));
    owner.AddComponent(std::move(listener));
}

} // namespace

void AttemptWatch::Follow()
{
    // Only the flow starts afresh; the tally and a fault not yet taken stay.
    _attempt = Attempt::SetUp;
    _level = 0;
    _nextLevel.reset();
    // Kept across scenes, so that it hears the attempts of "Main" whenever that is entered.
    Object& ears = World::Get().CreateObject("AttemptWatch");
    World::Get().KeepAcrossScenes(ears);
    // The handlers hold a bare `this`, so the watch has to stay at the same address while the game
    // runs.
    Listen<Kwelo::StartLevel>(ears, "event_StartLevel", [this](const Kwelo::StartLevel& start) { OnStart(start); });
    Listen<>(ears, "event_ReviveLevel", [this] { OnRevive(); });
    Listen<Kwelo::FinishLevel>(ears, "event_FinishLevel",
                               [this](const Kwelo::FinishLevel& finish) { OnFinish(finish); });
}

// After a win at level 4 `_nextLevel` is 5, so a start at 4 is a break; after a loss at 4 only 4
// will do. From SetUp or Revived any level is accepted.
void AttemptWatch::OnStart(const Kwelo::StartLevel& start)
{
    // Play starts an attempt once; a revived one has `startLevel` clear, so Play may start it again.
    if (_attempt == Attempt::Started)
        Break(fmt::format("the attempt at level {} was started again", _level));
    else if (_attempt == Attempt::Won && _nextLevel && start.levelId != *_nextLevel)
        Break(fmt::format("level {} was won, and the next attempt was at level {}", *_nextLevel - 1, start.levelId));
    else if (_attempt == Attempt::Lost && start.levelId != _level)
        Break(fmt::format("level {} was lost, and the next attempt was at level {}", _level, start.levelId));
    _attempt = Attempt::Started;
    _level = start.levelId;
    _nextLevel.reset();
    _tally.levels.insert(start.levelId);
}

void AttemptWatch::OnRevive()
{
    if (_attempt != Attempt::Lost)
        Break("an attempt was revived that had not been lost");
    // `_level` is left alone, so the revived attempt must still finish at the level that was lost.
    _attempt = Attempt::Revived;
    ++_tally.revives;
}

void AttemptWatch::OnFinish(const Kwelo::FinishLevel& finish)
{
    // A second finish in a row lands here too, as the first has already moved the state to Won or
    // Lost.
    if (_attempt != Attempt::Started && _attempt != Attempt::Revived)
        Break(fmt::format("an attempt at level {} was {} that was never started", finish.levelId,
                          finish.isWin ? "won" : "lost"));
    else if (finish.levelId != _level)
        Break(fmt::format("the attempt at level {} ended at level {}", _level, finish.levelId));
    ++(finish.isWin ? _tally.wins : _tally.losses);
    _attempt = finish.isWin ? Attempt::Won : Attempt::Lost;
    _level = finish.levelId;
    // The level number stops at the largest there is.
    if (finish.isWin)
        _nextLevel = finish.levelId < std::numeric_limits<int>::max() ? finish.levelId + 1 : finish.levelId;
}

void AttemptWatch::Break(std::string what)
{
    // The first fault is kept until TakeFault clears it, as later ones may just follow from it.
    if (!_fault)
        _fault = std::move(what);
}

} // namespace Driver
