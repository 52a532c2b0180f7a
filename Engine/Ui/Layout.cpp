/*
 * Works out an object's rectangle by going up to the canvas or the topmost parent, which has the
 * frame of the screen, and hanging each child on its parent's frame on the way back down.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Canvas.h"

namespace Engine {

UiFrame UiFrame::Of(const Object& object)
{
    const bool isTop = !object.GetParent() || object.GetComponent<Canvas>();
    return isTop ? Canvas::GetScreenFrame() : Of(*object.GetParent()).OfChild(object);
}

UiFrame UiFrame::OfChild(const Object& child) const
{
    const Layout* layout = child.GetComponent<Layout>();
    // With size 100 and stretch 0.5 in a parent 400 wide, the width is 300.
    const Vec2 size = layout ? layout->size + layout->stretch * rect.GetSize() : rect.GetSize();
    const Vec2 pivot = layout ? layout->pivot : Vec2{0.5f};
    Pose local = child.GetLocalPose();
    local.position += Vec3{layout ? rect.PointAt(layout->anchor) : rect.GetCenter(), 0};
    // The pivot is the origin of the object's space: at width 300 and pivot 0.25 the rectangle
    // runs from -75 to 225.
    return {pose.ToWorld(local), {-pivot * size, (1.0f - pivot) * size}};
}

void Layout::Describe(Schema<Layout>& schema)
{
    schema.Field("anchor", &Layout::anchor);
    schema.Field("pivot", &Layout::pivot);
    schema.Field("size", &Layout::size);
    schema.Field("stretch", &Layout::stretch);
}

} // namespace Engine
