#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/RenderTexture.h"

namespace Engine {

/// An orthographic view along z, centred on its object. It draws to the screen, or to its target.
class Camera final : public Listed<Camera> {
public:
    static void Describe(Schema<Camera>& schema);

    /// The one that draws to the screen, or null.
    static Camera* Main();

    /// What it sees of the plane of play.
    Rect GetView() const;
    PixelSize GetPixelSize() const;
    Vec2 ScreenToWorld(const Vec2& pixel) const { return GetView().PointAt(pixel / Vec2{GetPixelSize()}); }
    Vec2 WorldToScreen(const Vec2& point) const;
    bool Sees(const Bounds& bounds) const { return GetView().Overlaps({bounds.min, bounds.max}); }
    float GetTilt() const { return tilt; }

    /// The screen's camera also wants the pictures of what is drawn ahead.
    void Draw(DrawList& list) const;
    /// What is below `branch`, off now but soon to show, has its pictures made ready for the screen, so that its
    /// first frame does not wait for them: until it has been on and gone off again.
    static void DrawAhead(const Object& branch);
    /// As `DrawAhead`, for a backdrop that is to take the place of the one shown, which then keeps only its painting.
    static void DrawBackdropAhead(const Object& branch);

    float size = 5; ///< Half the height of the view.
    Color background = Black;
    Ref<RenderTexture> target;

private:
    void OnCreate() override { _sharpAtSize = size; }

    float tilt = 0.25f;  ///< Models are seen a little from above: so much rise for each unit of depth.
    Ref<Object> subject; ///< If set, it sees only what is below this object.
    float _sharpAtSize = 0;
};

} // namespace Engine
