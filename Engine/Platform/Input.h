#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Subsystem.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The pointer, which is a finger or the mouse, and the keys. Positions are in pixels from the bottom left.
class Input : public Subsystem<Input> {
public:
    Vec2 GetPointerPosition() const { return _position; }
    bool IsPointerDown() const { return _isDown; }
    /// True for one frame.
    bool PointerWentDown() const { return _changed && _isDown; }
    bool PointerWentUp() const { return _changed && !_isDown; }
    /// `key` is a lower-case letter.
    bool KeyWentDown(char key) const { return _keys.find(key) != std::string::npos; }

    /// What the player does. The game sees it from the next frame on.
    void MovePointer(const Vec2& position) { _pending.push_back({position, std::nullopt}); }
    void PressPointer(const Vec2& position) { _pending.push_back({position, true}); }
    void ReleasePointer() { _pending.push_back({std::nullopt, false}); }
    void PressKey(char key) { _pendingKeys += key; }

    /// Takes in one press or release at most, so that a tap that is quicker than a frame is not lost.
    void BeginFrame();

private:
    struct PointerEvent {
        std::optional<Vec2> position;
        std::optional<bool> isDown;
    };

    std::vector<PointerEvent> _pending;
    std::string _pendingKeys;
    std::string _keys;
    Vec2 _position{0};
    bool _isDown = false;
    bool _changed = false;
};

} // namespace Engine
