/*
 * Keeps the tree of objects and works out, when a switch or a parent changes, which objects are on
 * and which have their components created. SetActive, MakeDormant and AddChild lead to
 * RefreshActivity, which settles the flags of the whole subtree through PropagateActivity before
 * it calls Create and Refresh on the components reached. The parent's list owns each child, so
 * moving an object means Detach and then AddChild. Destroy only marks the subtree and queues it
 * with the World.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/LayerTable.h"
#include "Engine/Scene/World.h"
#include "Engine/Timing/Tween.h"

#include <algorithm>

namespace Engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

bool Object::IsCalled(std::string_view name) const
{
    // The suffix test comes first, so the subtraction cannot wrap. For "rig:Head" and "Head" it
    // looks at index 8 - 4 - 1 = 3, the colon; "BigHead" has a "g" there and does not match.
    return _name.ends_with(name) && (_name.size() == name.size() || _name[_name.size() - name.size() - 1] == ':');
}

bool Object::IsOnLayer(std::string_view layer) const
{
    return _layer == LayerTable::Get().IndexOf(layer);
}

void Object::SetLayer(std::string_view layer)
{
    _layer = LayerTable::Get().IndexOf(layer);
}

void Object::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
        RefreshActivity();
}

void Object::MakeDormant()
{
    _dormant = true;
    _activeSelf = false;
    // Also when it was off already: its components are due now if its parent's are.
    RefreshActivity();
}

void Object::Destroy()
{
    // Goes into switched-off descendants too, since they are destroyed along with this object.
    Visit(Search::IncludeInactive, [](Object& object) { object._doomed = true; });
    World::Get()._doomedObjects.emplace_back(this);
}

Object& Object::AddChild(std::unique_ptr<Object> child)
{
    Object& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    added.SetParentTransform(this);
    // The second half matters when a child that was awake arrives under a parent that is not: it
    // has to be switched off.
    if (_awake || added._awake)
        added.RefreshActivity();
    return added;
}

void Object::SetParent(Object& parent)
{
    // The new local pose is set while still under the old parent, because Detach and AddChild both
    // keep the local pose. With no turn or scaling, an object at x = 12 moved to a parent at x =
    // 10 gets a local x of 2.
    const Pose world = GetPose();
    const Pose& frame = parent.GetPose();
    SetLocalPose(
        {frame.ToLocal(world.position), glm::conjugate(frame.rotation) * world.rotation, world.scale / frame.scale});
    parent.AddChild(Detach());
}

Object* Object::FindChild(std::string_view name) const
{
    const auto child = std::ranges::find_if(_children, [&](const auto& each) { return each->IsCalled(name); });
    return child == _children.end() ? nullptr : child->get();
}

Object* Object::FindBelow(std::string_view name)
{
    if (IsCalled(name))
        return this;
    for (const auto& child : _children) {
        if (Object* found = child->FindBelow(name))
            return found;
    }
    return nullptr;
}

std::unique_ptr<Object> Object::CopyBare() const
{
    auto copy = std::make_unique<Object>(_name);
    copy->SetLocalPose(GetLocalPose());
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_activeSelf = _activeSelf;
    copy->_dormant = _dormant;
    return copy;
}

Component& Object::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // Otherwise Create waits for the PropagateActivity that wakes this object.
    if (_awake) {
        added.Create();
        added.Refresh();
    }
    return added;
}

Tween& Object::TweenScale(const Vec3& scale, float seconds)
{
    return Tween::Between(*this, GetLocalScale(), scale, seconds, [this](const Vec3& value) { SetLocalScale(value); });
}

void Object::RefreshActivity()
{
    // The switches settle before any game code runs, since that code may well throw more of them. The lists are kept
    // for the switches to come, several at once since a switch may come from inside another: flipping a screen or a
    // trail on and off in play then takes nothing from the heap.
    static std::vector<Switched> spares;
    Switched switched;
    if (!spares.empty()) {
        switched = std::move(spares.back());
        spares.pop_back();
    }
    PropagateActivity(_parent && _parent->_active, _parent && _parent->_awake, switched);

    // All are created before the first is refreshed, so a Refresh can count on the Create calls of
    // this switch having been made.
    for (const Ref<Component>& component : switched.toCreate)
        component->Create();
    for (const Ref<Component>& component : switched.toRefresh)
        component->Refresh();
    switched.toCreate.clear();
    switched.toRefresh.clear();
    spares.push_back(std::move(switched));
}

void Object::PropagateActivity(bool parentActive, bool parentAwake, Switched& switched)
{
    const bool wasActive = std::exchange(_active, parentActive && _activeSelf);
    // A dormant child that is off below an awake parent ends up awake but not active: its
    // components are created, yet not refreshed.
    _awake = parentAwake && (_activeSelf || _dormant);
    for (const auto& component : _components) {
        if (_awake && !component->_created)
            switched.toCreate.emplace_back(component.get());
        if (wasActive != _active)
            switched.toRefresh.emplace_back(component.get());
        // Cancelled here, before any Create or Refresh of this switch runs.
        if (wasActive && !_active)
            component->_routines.Cancel();
    }
    for (const auto& child : _children)
        child->PropagateActivity(_active, _awake, switched);
}

std::unique_ptr<Object> Object::Detach()
{
    // Needs a parent, whose list holds the owning pointer. The activity flags stay as they were
    // until AddChild brings them up to date.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Taken out of the slot before the erase, which would otherwise destroy this object.
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    SetParentTransform(nullptr);
    return self;
}

} // namespace Engine
