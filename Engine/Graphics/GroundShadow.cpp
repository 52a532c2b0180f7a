/*
 * Casts a ray down from the object and turns the distance to the ground into a nearness of at most
 * 1, which sets both the size and the opacity of the patch.
 */
#include "Engine/Graphics/GroundShadow.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Physics.h"

#include <algorithm>

namespace Engine {

void GroundShadow::Describe(Schema<GroundShadow>& schema)
{
    schema.Field("picture", &GroundShadow::picture).Required();
    schema.Field("layer", &GroundShadow::layer).Required();
    schema.Field("size", &GroundShadow::size);
    schema.Field("order", &GroundShadow::order);
}

void GroundShadow::Draw(DrawList& list) const
{
    const auto hit = Physics::Raycast(GetObject().GetPosition(), -Up, _ground);
    // With a distance of 3 and ground 1.5 below, nearness is 0.5: the patch has 0.75 of its size
    // and half its opacity.
    const float nearness = hit ? 1 - hit->distance / ShadowSettings::Get().distance : 0;
    if (nearness <= 0)
        return;

    // It ends where the ledge does.
    const Rect whole = Rect::Around(hit->point, size * glm::mix(0.5f, 1.0f, nearness));
    const Bounds ground = hit->collider->GetBounds();
    const Rect shown{{std::max(whole.min.x, ground.min.x), whole.min.y},
                     {std::min(whole.max.x, ground.max.x), whole.max.y}};
    // Cropping the picture by the same shares keeps it from being squeezed at a ledge.
    const Rect uv{(shown.min - whole.min) / whole.GetSize(), (shown.max - whole.min) / whole.GetSize()};
    list.AddRect(order, list.PaintWith(picture), {}, shown, Premultiply(White.WithAlpha(nearness)), uv);
}

} // namespace Engine
