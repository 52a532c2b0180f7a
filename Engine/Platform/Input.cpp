#include "Engine/Platform/Input.h"

namespace Engine {

void Input::BeginFrame()
{
    _keys.swap(_pendingKeys);
    _pendingKeys.clear();

    _changed = false;
    auto event = _pending.begin();
    for (; event != _pending.end() && !_changed; ++event) {
        _position = event->position.value_or(_position);
        _changed = event->isDown.value_or(_isDown) != _isDown;
    }
    _pending.erase(_pending.begin(), event);
    _isDown = _isDown != _changed;
}

} // namespace Engine
