/*
 * Turns a camera's size and position into a view of the world, and fills a draw list with what
 * that view shows. The screen's camera also goes through two shared lists of branches that are
 * still off, and asks for their pictures in advance.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/AheadBranches.h"

#include <algorithm>

namespace Engine {
namespace {

// Climbs the parents until it meets top or runs out of them; top counts as below itself.
bool IsBelow(const Object* object, const Object& top)
{
    return object && (object == &top || IsBelow(object->GetParent(), top));
}

AheadBranches aheadBranches;
AheadBranches aheadBackdrops;

/// A branch drawn ahead is off above, and what is on within it is what would show.
void DrawBranch(const Object& object, DrawList& list)
{
    // The branch's own switch is not tested, only those of its components and children.
    for (const auto& component : object.GetComponents()) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()); drawable && component->IsEnabled())
            drawable->Draw(list);
    }
    for (const auto& child : object.GetChildren()) {
        if (child->IsActiveSelf())
            DrawBranch(*child, list);
    }
}

/// The pictures that the branches drawn ahead would show in `list`, wherever the view then goes.
void WantAhead(AheadBranches& branches, DrawList& list, bool backdrops)
{
    static DrawList drawn;
    constexpr float Everywhere = 1e6f;
    branches.ForEach([&](const Object& branch) {
        // A branch that is on is drawn by the ordinary pass already.
        if (branch.IsActive())
            return;
        // So wide a view keeps AddQuad from dropping pictures for being out of sight, while the
        // list's own scale keeps them at the sharpness it will need.
        drawn.Begin(Rect::Around(list.GetView().GetCenter(), Vec2{Everywhere}), list.GetPixelsPerUnit(),
                    list.GetTilt());
        DrawBranch(branch, drawn);
        for (const DrawList::Flat& flat : drawn.GetFlats())
            backdrops ? list.WantBackdrop(flat.paint) : list.Want(flat.paint);
    });
}

} // namespace

void Camera::Describe(Schema<Camera>& schema)
{
    schema.Field("size", &Camera::size).Positive();
    schema.Field("background", &Camera::background);
    schema.Field("tilt", &Camera::tilt);
    schema.Field("subject", &Camera::subject);
}

Camera* Camera::Main()
{
    // A camera with a subject is passed over even if it has no target.
    const auto found = std::ranges::find_if(All(), [](const Camera* each) { return !each->target && !each->subject; });
    return found == All().end() ? nullptr : *found;
}

Rect Camera::GetView() const
{
    const Vec2 pixels = GetPixelSize();
    // The height is always twice the size and the width follows the pixels: 1920 by 1080 at size 5
    // gives about 17.8 by 10 units.
    return Rect::Around(GetObject().GetPosition(), pixels / pixels.y * 2.0f * size);
}

PixelSize Camera::GetPixelSize() const
{
    return target ? target->GetSize() : Device::Get().GetScreenSize();
}

Vec2 Camera::WorldToScreen(const Vec2& point) const
{
    const Rect view = GetView();
    return (point - view.min) / view.GetSize() * Vec2{GetPixelSize()};
}

// The scale comes from the size the camera was created with: 1080 pixels at size 5 give 108 per
// unit, and still do when size drops to 2.5.
void Camera::Draw(DrawList& list) const
{
    // Not by the present size, or a zoom would have every picture rasterised anew in each frame.
    list.Begin(GetView(), float(GetPixelSize().y) / (2 * _sharpAtSize), tilt);
    for (const Drawable* drawable : Drawable::All()) {
        if (!subject || IsBelow(&drawable->GetObject(), *subject))
            drawable->Draw(list);
    }
    if (Main() == this) {
        WantAhead(aheadBranches, list, false);
        WantAhead(aheadBackdrops, list, true);
    }
    list.Finish();
}

void Camera::DrawAhead(const Object& branch)
{
    aheadBranches.Add(branch);
}

void Camera::DrawBackdropAhead(const Object& branch)
{
    aheadBackdrops.Add(branch);
}

} // namespace Engine
