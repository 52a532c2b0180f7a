#pragma once

#include "Engine/Graphics/Drawable.h"

namespace Engine {

/// How a rectangle of any size is dressed: as layers that hang on its sides.
class TileStyle final : public Asset {
public:
    struct Layer {
        static void Describe(Schema<Layer>& schema);

        Picture* picture = nullptr;
        Color color = White;
        int order = 0;
        Rect anchors{{0, 0}, {1, 1}}; ///< Its corners, as shares of the rectangle...
        Rect offsets;                 ///< ...and then moved by this much.
        Rect crop{{0, 0}, {1, 1}};    ///< The part of the picture that is stretched over it...
        bool repeatX = false;         ///< ...unless it repeats at its own size, in step with its neighbours.
        bool repeatY = false;
    };

    static void Describe(Schema<TileStyle>& schema);

    std::vector<Layer> layers;
};

/// Draws a rectangle, such as a wall, in a style.
class TileRenderer final : public Drawable {
public:
    static void Describe(Schema<TileRenderer>& schema);

    void Draw(DrawList& list) const override;

private:
    TileStyle* style = nullptr;
    Vec2 from{-0.5f};
    Vec2 to{0.5f};
};

} // namespace Engine
