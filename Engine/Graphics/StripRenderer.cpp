/*
 * Draws bands as a row of quads, one between each two neighbouring knots. The line and the trail
 * only turn their points or marks into knots; `DrawStrip` hands each pair to `DrawPiece` with the
 * knots on either side, which decide how the ends are slanted. A trail gathers its marks in
 * `OnLateUpdate`, and `Draw` only reads them.
 */
#include "Engine/Graphics/StripRenderer.h"

#include "Engine/Core/Clock.h"

namespace Engine {

void StripRenderer::Describe(Schema<StripRenderer>& schema)
{
    schema.Field("material", &StripRenderer::material).Required();
    schema.Field("width", &StripRenderer::width);
    schema.Field("color", &StripRenderer::color);
    schema.Field("order", &StripRenderer::order);
}

void StripRenderer::DrawPiece(DrawList& list, const Knot& before, const Knot& start, const Knot& end,
                              const Knot& after) const
{
    const Vec2 along = Normalized(end.position - start.position);
    const float period = material->picture ? material->picture->GetWorldSize().x : 1;
    const float shift = material->offset.x;
    // `side` is 0 or 1 and lands half a width to either side of the knot. A bend under 60 degrees,
    // where the dot product is over 0.5, slants the edge halfway between both pieces.
    const auto corner = [&](const Knot& knot, const Vec2& neighbour, float side) {
        // Pieces share an edge round a gentle bend. At a ricochet that would twist them, so each ends square.
        const Vec2 heading = glm::dot(along, neighbour) > 0.5f ? Normalized(along + neighbour) : along;
        return DrawList::Vertex{knot.position + Vec2{-heading.y, heading.x} * (side - 0.5f) * width.At(knot.share),
                                {knot.distance / period + shift, side},
                                Premultiply(color.At(knot.share) * material->tint)};
    };
    // At the ends of a band the neighbour is the knot itself, so `Normalized` must take a vector
    // of no length.
    const Vec2 entering = Normalized(start.position - before.position);
    const Vec2 leaving = Normalized(after.position - end.position);
    Paint paint = list.PaintWith(material->picture);
    paint.repeats.x = true;
    list.AddQuad(
        order, paint,
        {corner(start, entering, 0), corner(end, leaving, 0), corner(end, leaving, 1), corner(start, entering, 1)});
}

void LineRenderer::Describe(Schema<LineRenderer>& schema)
{
    schema.Extends<StripRenderer>();
    schema.Field("points", &LineRenderer::points);
}

void LineRenderer::Draw(DrawList& list) const
{
    // Fewer than two points make no piece, so the share never divides by zero.
    DrawStrip(list, points.size(), [this](std::size_t i) {
        return Knot{GetObject().GetPose().ToWorld(points[i]), glm::distance(points.front(), points[i]),
                    float(i) / float(points.size() - 1)};
    });
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema)
{
    schema.Extends<StripRenderer>();
    schema.Field("time", &TrailRenderer::time).Positive();
}

void TrailRenderer::Draw(DrawList& list) const
{
    DrawStrip(list, _marks.size(), [this](std::size_t i) {
        const auto age = float(Clock::Get().GetGameTime() - _marks[i].time);
        return Knot{_marks[i].position, _marks[i].distance, age / time};
    });
}

void TrailRenderer::OnLateUpdate()
{
    constexpr float Spacing = 0.08f;
    const double now = Clock::Get().GetGameTime();
    // Done before the test of `emitting`, so that a stopped trail still runs out.
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time > time; });
    if (!emitting)
        return;
    // The last mark follows the object until it is 0.08 from the one before: at 0.05 it is
    // replaced, at 0.1 it stays and a new one is added.
    if (_marks.size() >= 2 && _marks.back().distance - _marks[_marks.size() - 2].distance < Spacing)
        _marks.pop_back();

    const Vec2 position = GetObject().GetPosition();
    const float distance =
        _marks.empty() ? 0 : _marks.back().distance + glm::distance(_marks.back().position, position);
    _marks.push_back({position, distance, now});
}

} // namespace Engine
