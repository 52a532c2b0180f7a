/*
 * Keeps a control's rectangle on the screen together with a snapshot of what placed it. Find
 * compares the snapshot with the scene as it stands. On a difference Remember walks up to the
 * canvas, noting the parents and working out the control's frame, and Grow walks down from there,
 * noting the parts and widening the rectangle. Snapshot entries are matched by position, so the
 * check has to walk the hierarchy in the same order in which Grow stored it.
 */
#include "Engine/Ui/ControlReach.h"

#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace Engine {
namespace {

// Packs the values that place an object into one array, so that a single comparison covers them.
// Without a layout they are all zero.
std::array<Vec2, 4> HangingOf(const Layout* layout)
{
    return layout ? std::array{layout->anchor, layout->pivot, layout->size, layout->stretch} : std::array<Vec2, 4>{};
}

bool IsSame(const UiFrame& one, const UiFrame& other)
{
    return one.pose.position == other.pose.position && one.pose.rotation == other.pose.rotation &&
           one.pose.scale == other.pose.scale && one.rect.min == other.rect.min && one.rect.max == other.rect.max;
}

// The same test as in UiFrame::Of. The two have to agree, or the frame found here would differ
// from the one that is drawn.
bool IsTop(const Object& object)
{
    return !object.GetParent() || object.GetComponent<Canvas>();
}

} // namespace

ControlReach::Part::Part(const Object& object)
    : object(&object), isActive(object.IsActive()), edits(object.CountEdits()),
      components(object.GetComponents().size()), layout(object.GetComponent<Layout>()), hanging(HangingOf(layout))
{
}

bool ControlReach::Part::IsSame(const Object& other) const
{
    // The order matters: the stored layout is read last, once the object, its edits and its number
    // of components have matched.
    return object.Get() == &other && other.IsActive() == isActive && other.CountEdits() == edits &&
           other.GetComponents().size() == components && HangingOf(layout) == hanging;
}

const Rect& ControlReach::Find(const Object& control)
{
    if (!_rect || !IsCurrent(control)) {
        // Grow can only widen a rectangle that is there, so the old one has to go first. Grow adds
        // the control's own rectangle at least, so there is a value to return afterwards.
        _rect.reset();
        _parts.clear();
        Grow(control, Remember(control));
    }
    return *_rect;
}

bool ControlReach::IsCurrent(const Object& control) const
{
    if (!IsSame(Canvas::GetScreenFrame(), _screen))
        return false;
    const Object* above = control.GetParent();
    for (const Part& part : _above) {
        if (!above || !part.IsSame(*above))
            return false;
        above = above->GetParent();
    }
    std::size_t next = 0;
    // Entries left over mean that parts at the end have gone, which the walk alone would not
    // notice.
    return AreCurrent(control, next) && next == _parts.size();
}

// Walks parents before children, and `next` runs on through the whole recursion, one entry for
// each object met.
bool ControlReach::AreCurrent(const Object& object, std::size_t& next) const
{
    if (next == _parts.size() || !_parts[next++].IsSame(object))
        return false;
    // A part that is off is not looked into: it has to come on again to show, and that is a change.
    return std::ranges::all_of(object.GetChildren(), [&](const auto& child) {
        // A child that is off uses up one entry and no more, just as Grow stored it.
        return child->IsActive() ? AreCurrent(*child, next) : next < _parts.size() && _parts[next++].IsSame(*child);
    });
}

UiFrame ControlReach::Remember(const Object& control)
{
    // The frame of each parent hangs on its own parent's, from the canvas down.
    _above.clear();
    // For a button in a panel on a canvas the chain is button, panel, canvas. Frames are then
    // worked out from the screen through the panel to the button, and the panel and the canvas are
    // noted as parents.
    std::vector<const Object*> chain{&control};
    while (!IsTop(*chain.back()))
        chain.push_back(chain.back()->GetParent());
    _screen = Canvas::GetScreenFrame();
    UiFrame frame = _screen;
    for (auto at = chain.rbegin() + 1; at != chain.rend(); ++at)
        frame = frame.OfChild(**at);
    // The control itself is left out here, because Grow notes it as the first of the parts.
    for (auto at = chain.begin() + 1; at != chain.end(); ++at)
        _above.emplace_back(**at);
    return frame;
}

void ControlReach::Grow(const Object& object, const UiFrame& frame)
{
    _parts.emplace_back(object);
    const Pose& pose = frame.pose;
    if (pose.rotation == NoRotation) {
        // Unturned, as controls nearly always are, it reaches between two of its corners.
        const Vec2 one = Vec2{pose.position} + Vec2{pose.scale} * frame.rect.min;
        const Vec2 other = Vec2{pose.position} + Vec2{pose.scale} * frame.rect.max;
        // A negative scale swaps the corners: at position 100 with scale -1, the edges -10 and 30
        // land on 110 and 70, and the rectangle must still run from 70 to 110.
        const Rect own{glm::min(one, other), glm::max(one, other)};
        _rect = _rect ? Rect{glm::min(_rect->min, own.min), glm::max(_rect->max, own.max)} : own;
    } else {
        // Once turned, any of the four corners may be the outermost one, so all are taken in.
        for (const Vec2 corner : {frame.rect.min, frame.rect.max, Vec2{frame.rect.min.x, frame.rect.max.y},
                                  Vec2{frame.rect.max.x, frame.rect.min.y}}) {
            const Vec2 pixel{pose.ToWorld(Vec3{corner, 0})};
            _rect = _rect ? Rect{glm::min(_rect->min, pixel), glm::max(_rect->max, pixel)} : Rect{pixel, pixel};
        }
    }
    for (const auto& child : object.GetChildren()) {
        // A child that is off adds nothing to the rectangle, but is noted so that switching it on
        // is seen as a change.
        if (child->IsActive())
            Grow(*child, frame.OfChild(*child));
        else
            _parts.emplace_back(*child);
    }
}

} // namespace Engine
