#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Subsystem.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Something drawn in front of the whole game that keeps the presses made on it, as a phone's advertisement does.
class PointerTaker {
public:
    virtual ~PointerTaker() = default;
    /// Whether a press at that pixel is its own.
    virtual bool TakesPress(const Vec2& pixel) const = 0;
    /// A press that it took, each move after it, and the release that ends it, as they come.
    virtual void OnPointer(const Vec2& pixel, bool isDown) = 0;
};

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

    /// What the player does. The game sees it from the next frame on, unless the taker keeps it.
    void MovePointer(const Vec2& position);
    void PressPointer(const Vec2& position);
    void ReleasePointer();
    void PressKey(char key) { _pendingKeys += key; }

    /// At most one, or none. The game never sees a press that it takes, nor what follows until that press ends.
    void SetPointerTaker(PointerTaker* taker)
    {
        _taker = taker;
        _taken.reset();
    }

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
    PointerTaker* _taker = nullptr;
    std::optional<Vec2> _taken; ///< Where a press that the taker kept now is.
};

} // namespace Engine
