#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The rectangle of an object on a canvas.
struct UiFrame {
    Pose pose; ///< From the object's space, which is in canvas units, to pixels of the screen.
    Rect rect;

    /// Works it out from the canvas down.
    static UiFrame Of(const Object& object);

    UiFrame OfChild(const Object& child) const;
    Vec2 GetScreenCenter() const { return pose.ToWorld(Vec3{rect.GetCenter(), 0}); }
    bool Contains(const Vec2& pixel) const { return rect.Contains(pose.ToLocal(Vec3{pixel, 0})); }
};

/// Hangs its object's rectangle on a point of the parent's. The object's own position moves it on from there.
/// An object without one fills its parent.
class Layout final : public Component {
public:
    static void Describe(Schema<Layout>& schema);

    Vec2 anchor{0.5f}; ///< The point of the parent, as shares of its size.
    Vec2 pivot{0.5f};  ///< The point of its own that hangs there, and about which it turns and grows.
    Vec2 size{0};
    Vec2 stretch{0}; ///< The shares of the parent's size that are added to `size`.
};

} // namespace Engine
