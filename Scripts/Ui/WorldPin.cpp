/*
 * On enabling and in each late update, takes a world point through the main camera to the screen,
 * then into the parent's local space, and moves the object there.
 */
#include "Scripts/Ui/WorldPin.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Layout.h"

using namespace Engine;

namespace Ui {

void WorldPin::Describe(Schema<WorldPin>& schema)
{
    schema.Field("at", &WorldPin::at);
}

void WorldPin::Pin()
{
    Object& object = GetObject();
    const Camera* camera = Camera::Main();
    if (!camera || !object.GetParent())
        return;
    const UiFrame parent = UiFrame::Of(*object.GetParent());
    const Vec2 spot{parent.pose.ToLocal(Vec3{camera->WorldToScreen(at), 0})};
    const Layout* layout = object.GetComponent<Layout>();
    // The offset is measured from the anchor's place in the parent, or from the parent's centre
    // when there is no Layout.
    const Vec2 anchor = layout ? parent.rect.PointAt(layout->anchor) : parent.rect.GetCenter();
    object.SetLocalPosition({spot - anchor, object.GetLocalPosition().z});
}

} // namespace Ui
