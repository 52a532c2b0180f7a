/*
 * Draws lists of flat quads in their order, with one draw call for each stretch of neighbours that
 * share a paint, and leaves out pixels that would be painted over anyway. `Draw` first lets
 * `FindHidden` cut the flats, then gathers the corners of every run into one buffer, sends it, and
 * draws the runs from it. The helpers carry rectangles between three spaces: shares of the
 * texture, shares of the quad, and the view. The member vectors are scratch space refilled by each
 * call, and colours are premultiplied throughout.
 */
#include "Engine/Graphics/Gl/FlatPass.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gl {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec4 view;
out vec2 uv;
out vec4 color;

void main()
{
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main()
{
    pixel = texture(picture, uv) * color;
})";

/// For a plain colour, which would take its own colour from a white picture in each pixel.
constexpr const char* PlainFragmentShader = R"(
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main()
{
    pixel = color;
})";

// The corners go round the quad, so both triangles share the diagonal from 0 to 2.
constexpr std::array QuadCorners{0, 1, 2, 0, 2, 3};

Vec2 Mix(const Vec2& from, const Vec2& to, float share)
{
    // `std::lerp` is exact at 0 and 1 and keeps equal ends as they are, so an uncut edge stays on
    // the quad's own corners and a full alpha stays exactly 1.
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Vec4 Mix(const Vec4& from, const Vec4& to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.z, to.z, share),
            std::lerp(from.w, to.w, share)};
}

/// The point of the quad at a share of the way along its first side and of the way up its last.
DrawList::Vertex PointAt(const DrawList::Quad& quad, const Vec2& share)
{
    const auto mix = [](const DrawList::Vertex& from, const DrawList::Vertex& to, float along) {
        return DrawList::Vertex{Mix(from.position, to.position, along), Mix(from.uv, to.uv, along),
                                Mix(from.color, to.color, along)};
    };
    return mix(mix(quad[0], quad[1], share.x), mix(quad[3], quad[2], share.x), share.y);
}

} // namespace

FlatPass::FlatPass() : _program(VertexShader, FragmentShader), _plain(VertexShader, PlainFragmentShader)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Floats of the position, the uv and the colour, in the order of the shader's locations 0, 1
    // and 2.
    DescribeVertex({2, 2, 4});
}

void FlatPass::Prepare(std::span<const DrawList::Flat> flats, const Rect& view)
{
    _vertices.clear();
    for (const DrawList::Flat& flat : flats)
        AddCorners(flat.quad, {});
    Send(view);
}

namespace {

/// Its part `cover`, in the texture's shares, in shares of the quad.
Rect ToShares(const DrawList::Quad& quad, const Rect& cover)
{
    const Vec2 from = quad[0].uv;
    const Vec2 span = quad[2].uv - from;
    // A quad showing 0.2 to 0.6 of its texture has a cover of 0.3 to 0.5 at its shares 0.25 to
    // 0.75. A cover beside what it shows is clamped to an empty rectangle. In a mirrored quad the
    // span is negative and the ends come out swapped, hence the sorting below.
    const Vec2 one = glm::clamp((cover.min - from) / span, 0.0f, 1.0f);
    const Vec2 other = glm::clamp((cover.max - from) / span, 0.0f, 1.0f);
    return {glm::min(one, other), glm::max(one, other)};
}

bool IsEmpty(const Rect& rect)
{
    // Turned-round rectangles count as empty too: that is what intersecting two that lie apart
    // gives.
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

/// Whether its sides lie along the axes of the view and of its picture, as a sprite's do, so that its shares map
/// straight onto both.
bool IsUpright(const DrawList::Quad& quad)
{
    // Exact comparisons: a mirrored quad passes, while one turned by even a little, or by a
    // quarter, does not.
    const auto upright = [&](auto part) {
        return part(quad[0]).y == part(quad[1]).y && part(quad[1]).x == part(quad[2]).x &&
               part(quad[2]).y == part(quad[3]).y && part(quad[3]).x == part(quad[0]).x;
    };
    return upright([](const DrawList::Vertex& corner) { return corner.position; }) &&
           upright([](const DrawList::Vertex& corner) { return corner.uv; });
}

/// Between the view and the shares of an upright quad.
Rect SharesToView(const DrawList::Quad& quad, const Rect& shares)
{
    const Vec2 one = quad[0].position + shares.min * (quad[2].position - quad[0].position);
    const Vec2 other = quad[0].position + shares.max * (quad[2].position - quad[0].position);
    return {glm::min(one, other), glm::max(one, other)};
}

Rect ViewToShares(const DrawList::Quad& quad, const Rect& view)
{
    // The shares are not clamped: a hole reaching past the quad gives some below 0 or above 1, and
    // `Subtract` cuts them to the piece.
    const Vec2 span = quad[2].position - quad[0].position;
    const Vec2 one = (view.min - quad[0].position) / span;
    const Vec2 other = (view.max - quad[0].position) / span;
    return {glm::min(one, other), glm::max(one, other)};
}

/// What is left of `part` outside `hole`, added to `into`.
void Subtract(const Rect& part, const Rect& hole, std::vector<Rect>& into)
{
    const Rect overlap{glm::max(part.min, hole.min), glm::min(part.max, hole.max)};
    if (IsEmpty(overlap)) {
        into.push_back(part);
        return;
    }
    // Strips of the full width below and above the hole, then what is left beside it. They must
    // not overlap, or blending would paint some pixels twice. A hole from 4 to 6 in a square of 10
    // leaves 40 + 40 + 8 + 8 of its 100. The four are worked out before the first is added,
    // because `part` may lie in `into`, which can move as it grows.
    for (const Rect& piece : {Rect{part.min, {part.max.x, overlap.min.y}}, Rect{{part.min.x, overlap.max.y}, part.max},
                              Rect{{part.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}},
                              Rect{{overlap.max.x, overlap.min.y}, {part.max.x, overlap.max.y}}}) {
        if (!IsEmpty(piece))
            into.push_back(piece);
    }
}

/// Only what is drawn at full strength hides what is behind it, whatever the blending.
bool IsFull(const DrawList::Flat& flat)
{
    // Alpha is interpolated between the corners, so 1 at all four means 1 everywhere between them.
    return std::ranges::all_of(flat.quad, [](const auto& corner) { return corner.color.a == 1; }) &&
           !glm::any(flat.paint.repeats);
}

/// Where the solid parts of its picture cover wholly what lies under it, in the view, added to `into`.
void AddSolid(const DrawList::Flat& flat, TextureCache& textures, std::vector<Rect>& into)
{
    if (!IsFull(flat))
        return;
    for (const Rect& solid : textures.GetSolid(flat.paint)) {
        const Rect shares = ToShares(flat.quad, solid);
        if (!IsEmpty(shares))
            into.push_back(SharesToView(flat.quad, shares));
    }
}

} // namespace

// Each hole is cut out of what the holes before it left. `Subtract` adds while the pieces are
// being read, so the results go into `room`, and the swap makes them the next input. The result
// ends in `pieces`; `room` holds leftovers.
void CutAway(const Rect& whole, std::span<const Rect> holes, std::vector<Rect>& pieces, std::vector<Rect>& room)
{
    pieces.clear();
    if (!IsEmpty(whole))
        pieces.push_back(whole);
    for (const Rect& hole : holes) {
        room.clear();
        for (const Rect& piece : pieces)
            Subtract(piece, hole, room);
        std::swap(pieces, room);
    }
}

void FlatPass::FindSolid(std::span<const DrawList::Flat> flats, TextureCache& textures, std::vector<Rect>& into)
{
    for (const DrawList::Flat& flat : flats) {
        // A tilted quad would cover a tilted area, which no `Rect` can tell. A plain colour that
        // is not at full strength goes on to `AddSolid`, which turns it away.
        if (!IsUpright(flat.quad))
            continue;
        // A plain colour covers every pixel of its quad alike.
        if (!flat.paint.source && IsFull(flat))
            into.push_back(SharesToView(flat.quad, {Vec2{0}, Vec2{1}}));
        else
            AddSolid(flat, textures, into);
    }
}

void FlatPass::AddCorners(const DrawList::Quad& quad, std::span<const Rect> cover)
{
    const Vec2 span = quad[2].uv - quad[0].uv;
    // Without a span of uv the cover cannot be mapped onto the quad, as that would divide by 0, so
    // the quad is drawn whole.
    if (cover.empty() || span.x == 0 || span.y == 0) {
        for (const int corner : QuadCorners)
            _vertices.push_back(quad[corner]);
        return;
    }
    AddShares(quad, cover, true);
}

void FlatPass::AddShares(const DrawList::Quad& quad, std::span<const Rect> shares, bool fromCover)
{
    for (const Rect& given : shares) {
        // `fromCover` tells shares of the texture, which are mapped first, from shares of the
        // quad, which `FindHidden` has already worked out.
        const Rect part = fromCover ? ToShares(quad, given) : given;
        if (IsEmpty(part))
            continue;
        // Position, uv and colour are all taken at the part's corners, so the picture stays in
        // place and only its outline shrinks.
        const DrawList::Quad shown{PointAt(quad, part.min), PointAt(quad, {part.max.x, part.min.y}),
                                   PointAt(quad, part.max), PointAt(quad, {part.min.x, part.max.y})};
        for (const int corner : QuadCorners)
            _vertices.push_back(shown[corner]);
    }
}

void FlatPass::FindHidden(std::span<const DrawList::Flat> flats, TextureCache& textures, std::span<const Rect> hidden)
{
    _shownOf.assign(flats.size(), {});
    _shown.clear();
    // In the view, like the solid parts that are added to it below.
    _hiding.assign(hidden.begin(), hidden.end());
    constexpr Rect Whole{Vec2{0}, Vec2{1}};
    // From the last flat, which lies on top, to the first, so that `_hiding` already holds the
    // solid parts of what is drawn over each one. The test lowers the unsigned index only after
    // comparing it, so it ends after 0.
    for (std::size_t i = flats.size(); i-- > 0;) {
        const DrawList::Flat& flat = flats[i];
        // Such a flat is neither cut nor hides anything. `Draw` then adds it through `AddCorners`.
        if (!IsUpright(flat.quad) || flat.quad[0].position == flat.quad[2].position ||
            flat.quad[0].uv.x == flat.quad[2].uv.x || flat.quad[0].uv.y == flat.quad[2].uv.y)
            continue;
        const Rect place = SharesToView(flat.quad, Whole);
        // A quad without width or height overlaps nothing by this test, which keeps it from the
        // division in `ViewToShares`.
        if (std::ranges::any_of(_hiding, [&](const Rect& hole) {
                return !IsEmpty({glm::max(place.min, hole.min), glm::min(place.max, hole.max)});
            })) {
            const bool repeats = glm::any(flat.paint.repeats);
            const std::span<const Rect> cover = repeats ? std::span<const Rect>() : textures.GetCover(flat.paint);
            _pieces.clear();
            if (cover.empty()) {
                _pieces.push_back(Whole);
            } else {
                for (const Rect& part : cover)
                    _pieces.push_back(ToShares(flat.quad, part));
            }
            for (const Rect& hole : _hiding) {
                const Rect holeShares = ViewToShares(flat.quad, hole);
                // What is left goes behind the old pieces, which are then dropped from the front.
                // If a hole falls inside the first of two pieces, 4 + 1 are added, and 5 remain
                // once the first 2 are erased.
                const std::size_t before = _pieces.size();
                for (std::size_t piece = 0; piece < before; ++piece)
                    Subtract(_pieces[piece], holeShares, _pieces);
                _pieces.erase(_pieces.begin(), _pieces.begin() + std::ptrdiff_t(before));
            }
            // Cut with a count of 0 means wholly hidden: the flat adds no corners, where an uncut
            // one would be drawn in full.
            _shownOf[i] = {_shown.size(), _pieces.size(), true};
            _shown.insert(_shown.end(), _pieces.begin(), _pieces.end());
        }
        // Only after the flat itself was cut, or it would hide itself.
        AddSolid(flat, textures, _hiding);
    }
}

void FlatPass::Send(const Rect& view)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(_vertices).size_bytes()), _vertices.data(), GL_STREAM_DRAW);

    const Vec4 clip = MapToClipSpace(view);
    // Uniforms belong to a program, so both are given the view. `_program` comes last and stays in
    // use, which `DrawWith` relies on.
    _plain.Use();
    glUniform4fv(_plain.Find("view"), 1, &clip[0]);
    _program.Use();
    glUniform4fv(_program.Find("view"), 1, &clip[0]);
}

void FlatPass::DrawWith(GLuint texture, std::span<const DrawList::Flat> flats, const Rect& view, DrawCounts& counts,
                        bool blends)
{
    Prepare(flats, view);
    // One texture for every flat, whatever their paints say.
    glBindTexture(GL_TEXTURE_2D, texture);
    if (blends)
        glEnable(GL_BLEND);
    // For premultiplied colours: half-transparent red arrives as (0.5, 0, 0, 0.5) and is added to
    // half of what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    counts.Add(_vertices.size());
    glDisable(GL_BLEND);
}

namespace {

/// Its corners are one point, so that it covers no pixel.
const DrawList::Flat Nothing{0, 0, {}, {}};

} // namespace

void FlatPass::Ready(GLuint texture, bool mayCover)
{
    // Once for each texture name; 0 stands for plain colours, which have a program of their own.
    if (std::ranges::find(_readied, texture) != _readied.end())
        return;
    _readied.push_back(texture);
    Prepare(std::span(&Nothing, 1), {{0, 0}, {1, 1}});
    glBindTexture(GL_TEXTURE_2D, texture);
    (texture == 0 ? _plain : _program).Use();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    glDisable(GL_BLEND);
    // Again without blending, as `Draw` does for opaque pictures at full strength.
    if (mayCover)
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    _program.Use();
}

void FlatPass::ReadyWith(GLuint texture)
{
    // Thrown away, so that these draws do not show in a frame's counts.
    DrawCounts none;
    for (const bool blends : {true, false})
        DrawWith(texture, std::span(&Nothing, 1), {{0, 0}, {1, 1}}, none, blends);
}

bool FlatPass::Draw(std::span<const DrawList::Flat> flats, const Rect& view, TextureCache& textures, DrawCounts& counts,
                    bool blends, Pictures pictures, std::span<const Rect> hidden)
{
    // Only where a picture shows anything: a backdrop's layer is a picture as large as the screen, clear above its
    // skyline, and in software each pixel drawn costs as much whether it shows or not.
    _vertices.clear();
    _runs.clear();
    // Before the loop, which looks up each flat's cut by its index in `flats`.
    FindHidden(flats, textures, hidden);
    bool whole = true;
    for (auto first = flats.begin(); first != flats.end();) {
        // Only neighbours are joined, as sorting by paint would change what lies over what: paints
        // A, A, B, A make three runs.
        const auto end = std::find_if(first, flats.end(), [&](const auto& flat) { return flat.paint != first->paint; });
        const GLuint texture =
            pictures == Pictures::Wait ? textures.Get(first->paint) : textures.GetWhenReady(first->paint);
        if (texture != 0) {
            const bool repeats = glm::any(first->paint.repeats);
            const std::span<const Rect> cover = repeats ? std::span<const Rect>() : textures.GetCover(first->paint);
            const std::size_t start = _vertices.size();
            for (auto flat = first; flat != end; ++flat) {
                const Shown& shown = _shownOf[std::size_t(flat - flats.begin())];
                if (shown.cut)
                    AddShares(flat->quad, std::span(_shown).subspan(shown.first, shown.count), false);
                else
                    AddCorners(flat->quad, cover);
            }
            // Over an opaque picture at full strength, blending would give each pixel the picture's own colour.
            const bool opaque =
                textures.IsOpaque(first->paint) && std::all_of(first, end, [](const DrawList::Flat& flat) {
                    return std::ranges::all_of(flat.quad, [](const auto& corner) { return corner.color.a == 1; });
                });
            _runs.push_back({texture, start, _vertices.size() - start, blends && !opaque, !first->paint.source});
        }
        // One picture that is not ready leaves its flats out and makes the result false, so that
        // `FrameRenderer` does not keep a backdrop with a gap in it.
        whole = whole && texture != 0;
        first = end;
    }
    // After every run has added its corners, as the one buffer serves them all and each run starts
    // at its own `first`.
    Send(view);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Run& run : _runs) {
        if (run.blends)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        (run.plain ? _plain : _program).Use();
        glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
        counts.Add(run.count);
    }
    // Leaves the same state as `DrawWith` does: the picture program in use and blending off.
    _program.Use();
    glDisable(GL_BLEND);
    return whole;
}

} // namespace Engine::Gl
