/*
 * Compares a frame's flats with two remembered scenes: what the kept picture shows, and what the
 * last frame held. The questions only read these scenes, while Keep, Forget and Remember change
 * them. Remember has to come after a frame's questions, or the frame would be compared with
 * itself.
 */
#include "Engine/Graphics/KeptFlats.h"

#include "Engine/Graphics/RenderTexture.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsSame(const DrawList::Vertex& one, const DrawList::Vertex& other)
{
    return one.position == other.position && one.uv == other.uv && one.color == other.color;
}

bool IsSame(const DrawList::Flat& one, const DrawList::Flat& other)
{
    return one.order == other.order && one.paint == other.paint &&
           std::ranges::equal(one.quad, other.quad, [](const auto& a, const auto& b) { return IsSame(a, b); });
}

/// A camera's picture changes while its paint stays the same.
bool StaysPainted(const Paint& paint)
{
    // Such a flat ends the run that can be kept, even if nothing else about it differs.
    return dynamic_cast<const RenderTexture*>(paint.source) == nullptr;
}

Ref<const Referable> FindPicture(const Paint& paint)
{
    return paint.source ? paint.source->GetIdentity() : nullptr;
}

} // namespace

void KeptFlats::Scene::Set(std::span<const DrawList::Flat> given, const Rect& givenView, const Vec4& givenBackground)
{
    view = givenView;
    background = givenBackground;
    flats.assign(given.begin(), given.end());
    // Pictures run parallel to the flats, so both are filled again together.
    pictures.clear();
    for (const DrawList::Flat& flat : given)
        pictures.push_back(FindPicture(flat.paint));
}

std::size_t KeptFlats::Scene::CountSame(std::span<const DrawList::Flat> given, const Rect& givenView,
                                        const Vec4& givenBackground) const
{
    // Another view or background changes what lies under every flat, so none can count.
    if (givenView.min != view.min || givenView.max != view.max || givenBackground != background)
        return 0;
    std::size_t same = 0;
    // Counting stops at the first difference: A B C D against A B X D gives 2, although D matches,
    // because flats are laid in order and D may cover what changed.
    while (same < given.size() && same < flats.size() && IsSame(given[same], flats[same]) &&
           StaysPainted(given[same].paint) && FindPicture(given[same].paint) == pictures[same] &&
           !pictures[same].IsExpired())
        ++same;
    return same;
}

std::optional<std::size_t> KeptFlats::FindKept(std::span<const DrawList::Flat> flats, const Rect& view,
                                               const Vec4& background) const
{
    // Every flat in the picture must still match, since one that is gone or moved cannot be taken
    // out of it: 4 the same out of 5 painted gives none.
    if (!_painted || _painted->CountSame(flats, view, background) < _painted->flats.size())
        return std::nullopt;
    // One that shows fewer than now lie still, such as one painted before a level's pictures came, would leave the
    // rest to be painted over it in every frame.
    if (ChooseToPaint(flats, view, background).size() > _painted->flats.size())
        return std::nullopt;
    return _painted->flats.size();
}

std::span<const DrawList::Flat> KeptFlats::ChooseToPaint(std::span<const DrawList::Flat> flats, const Rect& view,
                                                         const Vec4& background) const
{
    const std::size_t still = _last ? _last->CountSame(flats, view, background) : 0;
    // With nothing still, all the flats are given back, so FindKept then refuses a picture that
    // shows fewer than the whole frame.
    return still > 0 ? flats.first(still) : flats;
}

bool KeptFlats::IsWorthKeeping(std::span<const DrawList::Flat> flats, const Rect& view, const Vec4& background) const
{
    // One flat is enough to tell whether a run exists. The minimum keeps an empty frame from
    // reaching past its end, and the answer is then no.
    return _last && _last->CountSame(flats.first(std::min<std::size_t>(flats.size(), 1)), view, background) > 0;
}

void KeptFlats::Keep(std::span<const DrawList::Flat> painted, const Rect& view, const Vec4& background)
{
    if (!_painted)
        _painted = Scene{};
    _painted->Set(painted, view, background);
}

void KeptFlats::Remember(std::span<const DrawList::Flat> flats, const Rect& view, const Vec4& background)
{
    if (!_last)
        _last = Scene{};
    _last->Set(flats, view, background);
}

} // namespace Engine
