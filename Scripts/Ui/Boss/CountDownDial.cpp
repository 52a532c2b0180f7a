/*
 * Draws a clock face and, over it, a sweep cut to `fillAmount` as a fan of quads around the
 * middle. With a followed object the whole dial is first moved to that object's place on the
 * screen; the face and the sweep share the moved pose.
 */
#include "Scripts/Ui/Boss/CountDownDial.h"

#include "Engine/Graphics/Camera.h"

#include <cmath>
#include <numbers>

using namespace Engine;

namespace Ui::Boss {

namespace {

/// Pieces of a whole sweep: enough that its rim reads as round at any phone size.
constexpr int Pieces = 64;

Paint PaintFor(const Picture* picture, const Rect& rect, const DrawList& list)
{
    if (!picture)
        return {};
    const Vec2 fit = rect.GetSize() / picture->GetSize();
    // The larger of the two ratios counts, so a picture stretched unevenly is scaled for its more
    // enlarged side.
    return {picture, std::max(fit.x, fit.y) * list.GetPixelsPerUnit()};
}

} // namespace

void CountDownDial::Describe(Schema<CountDownDial>& schema)
{
    schema.Extends<Graphic>();
    schema.Field("face", &CountDownDial::face);
    schema.Field("sweep", &CountDownDial::sweep);
    schema.Field("follow", &CountDownDial::follow);
    schema.Field("offset", &CountDownDial::offset);
    schema.Field("fillAmount", &CountDownDial::fillAmount);
}

void CountDownDial::Draw(const Brush& brush)
{
    Pose pose = brush.frame.pose;
    const Rect& rect = brush.frame.rect;
    if (follow) {
        const Camera* camera = Camera::Main();
        // A dial that follows something has no place without a camera, so neither face nor sweep
        // is drawn.
        if (!camera)
            return;
        const Vec2 pixel = camera->WorldToScreen(Vec2{follow->GetPosition()} + offset);
        pose.position += Vec3{pixel - brush.frame.GetScreenCenter(), 0};
    }
    const Vec4 color = Premultiply(brush.color);
    if (face)
        brush.list.AddRect(brush.order, PaintFor(face, rect, brush.list), pose, rect, color);

    const float share = std::clamp(fillAmount, 0.0f, 1.0f);
    // Rounded up, so a sliver still gets a piece: a share of 0.3 gives 19.2, hence 20 pieces of
    // 0.015 turn each.
    const int pieces = int(std::ceil(share * Pieces));
    if (pieces == 0)
        return;
    const Paint paint = PaintFor(sweep, rect, brush.list);
    const Vec2 center = rect.GetCenter();
    const Vec2 half = rect.GetSize() / 2.0f;
    // Clockwise from twelve o'clock, as a clock's hand runs.
    const auto vertex = [&](float turn) {
        // A turn of 0 gives a quarter circle, straight up; 0.25 gives angle 0, to the right.
        const float angle = std::numbers::pi_v<float> / 2 - turn * 2 * std::numbers::pi_v<float>;
        const Vec2 point = center + half * Vec2{std::cos(angle), std::sin(angle)};
        return DrawList::Vertex{Vec2{pose.ToWorld(Vec3{point, 0})}, (point - rect.min) / rect.GetSize(), color};
    };
    const DrawList::Vertex middle{Vec2{pose.ToWorld(Vec3{center, 0})}, Vec2{0.5f}, color};
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = share * float(piece) / float(pieces);
        const float to = share * float(piece + 1) / float(pieces);
        // The quad takes a rim point halfway along as well, so each piece shows two edges on the
        // rim.
        brush.list.AddQuad(brush.order, paint, {middle, vertex(from), vertex((from + to) / 2), vertex(to)});
    }
}

} // namespace Ui::Boss
