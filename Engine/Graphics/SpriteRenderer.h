#pragma once

#include "Engine/Graphics/Drawable.h"

namespace Engine {

/// Draws a picture in the world.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(DrawList& list) const override;

    Color color = White;

private:
    Picture* picture = nullptr;
    Vec2 pivot{0.5f}; ///< The point of the picture that is at its object, as shares of its size.
    int order = 0;
    float parallax = 0; ///< The share of the camera's way from the origin that it goes too. More is further off.
};

} // namespace Engine
