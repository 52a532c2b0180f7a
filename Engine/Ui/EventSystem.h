#pragma once

#include "Engine/Ui/Button.h"

namespace Engine {

/// Finds what the pointer is over, on the canvas of its object.
class GraphicRaycaster final : public Listed<GraphicRaycaster> {
public:
    static void Describe(Schema<GraphicRaycaster>& schema);

    /// The objects whose graphics take the pointer at that pixel, the front one first.
    std::vector<Object*> Raycast(const Vec2& pixel) const;

private:
    void CheckCanvas() const;
};

/// Turns presses and releases into clicks on buttons.
class EventSystem final : public Listed<EventSystem> {
public:
    /// The button that a press at that pixel would reach, or null.
    static Button* FindButtonAt(const Vec2& pixel);

    Vec2 GetPointerPosition() const;
    void Dispatch();

private:
    Ref<Button> _pressed;
};

} // namespace Engine
