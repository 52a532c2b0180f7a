/*
 * Queues what the pointer does and hands it to the game frame by frame, except for a press that
 * the taker claims, which goes to it at once.
 */
#include "Engine/Platform/Input.h"

#include <utility>

namespace Engine {

void Input::MovePointer(const Vec2& position)
{
    if (_taken) {
        _taker->OnPointer(*(_taken = position), true);
        return;
    }
    _pending.push_back({position, std::nullopt});
}

void Input::PressPointer(const Vec2& position)
{
    if (_taker && !_taken && _taker->TakesPress(position)) {
        _taker->OnPointer(*(_taken = position), true);
        return;
    }
    _pending.push_back({position, true});
}

void Input::ReleasePointer()
{
    if (_taken) {
        const Vec2 at = *std::exchange(_taken, std::nullopt);
        _taker->OnPointer(at, false);
        return;
    }
    _pending.push_back({std::nullopt, false});
}

void Input::BeginFrame()
{
    _keys.swap(_pendingKeys);
    _pendingKeys.clear();

    _changed = false;
    auto event = _pending.begin();
    // Moves run together up to the first change of the button, so a press and a release queued in
    // one frame take two to come out.
    for (; event != _pending.end() && !_changed; ++event) {
        _position = event->position.value_or(_position);
        _changed = event->isDown.value_or(_isDown) != _isDown;
    }
    _pending.erase(_pending.begin(), event);
    _isDown = _isDown != _changed;
}

} // namespace Engine
