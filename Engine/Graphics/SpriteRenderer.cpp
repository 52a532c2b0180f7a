/*
 * Draws a picture as one rectangle about its object's pivot, shifted by a share of the camera's
 * place.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Loading/Schema.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema)
{
    schema.Field("picture", &SpriteRenderer::picture).Required();
    schema.Field("color", &SpriteRenderer::color);
    schema.Field("pivot", &SpriteRenderer::pivot);
    schema.Field("order", &SpriteRenderer::order);
    schema.Field("parallax", &SpriteRenderer::parallax).AtLeast(0).AtMost(1);
}

void SpriteRenderer::Draw(DrawList& list) const
{
    Pose pose = GetObject().GetPose();
    // At 1 the picture keeps its place on the screen; at 0 it keeps its place in the world.
    pose.position += Vec3{list.GetView().GetCenter() * parallax, 0};
    const Vec2 size = picture->GetWorldSize();
    list.AddRect(order, list.PaintWith(picture), pose, {-pivot * size, (1.0f - pivot) * size}, Premultiply(color));
}

} // namespace Engine
