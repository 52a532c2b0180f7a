/*
 * Finds the front graphic under the pointer across all canvases that have a raycaster, and turns a
 * press and release on the same button into a click. Both the raycaster and the event system rest
 * on one walk through a canvas in drawing order, where a later hit lies in front of an earlier
 * one. Dispatch remembers the pressed button from one call to the next.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {
namespace {

/// Calls `visit` for each object that takes the pointer at `pixel`, the front one last.
template <class Visitor>
void VisitHits(Object& canvas, const Vec2& pixel, const Visitor& visit)
{
    canvas.Visit(Search::SkipInactive, [&](Object& object) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->IsActive() && graphic->takesPointer && UiFrame::Of(object).Contains(pixel))
            visit(object);
    });
}

} // namespace

void GraphicRaycaster::Describe(Schema<GraphicRaycaster>& schema)
{
    schema.AfterLoad(&GraphicRaycaster::CheckCanvas);
}

std::vector<Object*> GraphicRaycaster::Raycast(const Vec2& pixel) const
{
    std::vector<Object*> hits;
    // Each hit goes in before the earlier ones, which turns the drawing order round.
    VisitHits(GetObject(), pixel, [&](Object& hit) { hits.insert(hits.begin(), &hit); });
    return hits;
}

// FindButtonAt uses the Canvas without testing for null, so its presence is required at load.
void GraphicRaycaster::CheckCanvas() const
{
    ExpectContent(GetObject().GetComponent<Canvas>() != nullptr, "a Canvas beside a GraphicRaycaster");
}

Button* EventSystem::FindButtonAt(const Vec2& pixel)
{
    const Object* front = nullptr;
    int frontOrder = 0;
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::All()) {
        const int order = raycaster->GetObject().GetComponent<Canvas>()->GetOrder();
        // Canvases of equal order are let through, so the later one in the list wins: with orders
        // 0, 5, 5 a hit on the third replaces one on the second.
        if (order < frontOrder)
            continue;
        VisitHits(raycaster->GetObject(), pixel, [&](const Object& hit) {
            front = &hit;
            frontOrder = order;
        });
    }
    // Only the front object counts. If it has no button, or one that is off, the press is
    // swallowed and does not reach a button behind it.
    Button* button = front ? front->GetComponent<Button>() : nullptr;
    return button && button->IsActive() && button->interactable ? button : nullptr;
}

Vec2 EventSystem::GetPointerPosition() const
{
    return Input::Get().GetPointerPosition();
}

void EventSystem::Dispatch()
{
    const Input& input = Input::Get();
    if (input.PointerWentDown())
        _pressed = FindButtonAt(GetPointerPosition());
    if (!_pressed)
        return;

    const bool isOver = FindButtonAt(GetPointerPosition()) == _pressed.Get();
    // Sliding off the button lets it up and sliding back holds it again, while `_pressed` stays
    // the same until the release.
    _pressed->_isHeld = isOver && input.IsPointerDown();
    if (input.IsPointerDown())
        return;
    // The press is cleared before the handlers run, so they find the event system ready for the
    // next one.
    const Ref<Button> released = std::exchange(_pressed, {});
    if (isOver)
        released->onClick.Invoke();
}

} // namespace Engine
