#pragma once

#include "Engine/Scene/Listed.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

class DrawList;

/// The root of a user interface, which covers the screen. What is below it is drawn in the order of the hierarchy.
class Canvas final : public Listed<Canvas> {
public:
    /// In canvas units the screen is at least this large both ways, and just this large one way.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    static void Describe(Schema<Canvas>& schema);

    static UiFrame GetScreenFrame();
    /// Fills the list with every active canvas, in pixels, and wants the pictures of the branches drawn ahead.
    static void DrawAll(DrawList& list);
    /// The pictures that `branch` would show, were it on as it stands, are made ready for it in each frame, until it
    /// has been on and is off again: for a screen to open without waiting for them, even while it fades in.
    static void DrawAhead(const Object& branch);

    int GetOrder() const { return order; }

private:
    int order = 0; ///< A higher one is in front.
};

} // namespace Engine
