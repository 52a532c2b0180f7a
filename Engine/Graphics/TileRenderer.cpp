/*
 * Draws a rectangle as a pile of layers, each placed against the whole by its anchors and offsets,
 * and painted by stretching or repeating its picture.
 */
#include "Engine/Graphics/TileRenderer.h"

#include "Engine/Loading/Schema.h"

namespace Engine {

void TileStyle::Layer::Describe(Schema<Layer>& schema)
{
    schema.Field("picture", &Layer::picture);
    schema.Field("color", &Layer::color);
    schema.Field("order", &Layer::order);
    schema.Field("anchors", &Layer::anchors);
    schema.Field("offsets", &Layer::offsets);
    schema.Field("crop", &Layer::crop);
    schema.Field("repeatX", &Layer::repeatX);
    schema.Field("repeatY", &Layer::repeatY);
}

void TileStyle::Describe(Schema<TileStyle>& schema)
{
    schema.Field("layers", &TileStyle::layers).Required();
}

void TileRenderer::Describe(Schema<TileRenderer>& schema)
{
    schema.Field("style", &TileRenderer::style).Required();
    schema.Field("from", &TileRenderer::from);
    schema.Field("to", &TileRenderer::to);
}

void TileRenderer::Draw(DrawList& list) const
{
    const Rect whole{from, to};
    for (const TileStyle::Layer& layer : style->layers) {
        // With a whole from 0 to 10 across, anchors of 0 and 0 with offsets of -1 and 1 give a
        // strip from -1 to 1.
        const Rect rect{whole.PointAt(layer.anchors.min) + layer.offsets.min,
                        whole.PointAt(layer.anchors.max) + layer.offsets.max};
        Paint paint = list.PaintWith(layer.picture);
        paint.repeats = {layer.repeatX, layer.repeatY};
        const Vec2 tile = layer.picture ? layer.picture->GetWorldSize() : Vec2{1};
        // Chosen for each axis: the crop, or the place in the object's space over the tile. A tile
        // 2 wide on a rectangle from 1 to 5 runs from 0.5 to 2.5.
        const Rect uv{glm::mix(layer.crop.min, rect.min / tile, paint.repeats),
                      glm::mix(layer.crop.max, rect.max / tile, paint.repeats)};
        list.AddRect(layer.order, paint, GetObject().GetPose(), rect, Premultiply(layer.color), uv);
    }
}

} // namespace Engine
