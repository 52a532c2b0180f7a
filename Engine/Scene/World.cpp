#include "Engine/Scene/World.h"

#include <utility>

namespace Engine {

World::World()
{
    _root._active = true;
    _root._awake = true;
    _persistent = &_root.AddChild(std::make_unique<Object>("Persistent"));
    _scene = &_root.AddChild(std::make_unique<Object>());
}

World::~World()
{
    DestroyNow(*_scene);
    DestroyNow(*_persistent);
}

void World::ReplaceScene(std::unique_ptr<Object> scene)
{
    DestroyNow(*_scene);
    _hasDestroyed = true;
    _scene = scene.get();
    _root.AddChild(std::move(scene));
}

void World::RunStarts()
{
    // By index, because a start step may switch more components on.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!TakesSteps(component) || std::exchange(component->_started, true))
            continue;
        _started.emplace_back(component);
        _updating.emplace_back(component);
        _lateUpdating.emplace_back(component);
        component->OnStart();
    }
    _unstarted.clear();
}

void World::RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*takes)
{
    // A step may start components, but they join the lists only at the next start steps; one that it destroys is
    // gone from the list at the next sweep.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* live = list[i].Get();
        if (TakesSteps(live))
            (live->*step)();
        if (live && live->*takes)
            list[kept++] = list[i];
    }
    list.resize(kept);
}

void World::DestroyDoomed()
{
    _hasDestroyed = _hasDestroyed || !_doomedObjects.empty() || !_doomedComponents.empty();
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        if (Object* object = _doomedObjects[i].Get())
            DestroyNow(*object);
    }
    _doomedObjects.clear();

    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        if (Component* component = _doomedComponents[i].Get())
            DestroyNow(*component);
    }
    _doomedComponents.clear();

    // Only what was destroyed leaves the list, and sweeping it every frame would cost as much as the steps.
    if (std::exchange(_hasDestroyed, false))
        std::erase_if(_started, [](const Ref<Component>& component) { return !component; });
}

bool World::TakesSteps(const Component* component)
{
    return component && component->_active && !component->_doomed && !component->_object->_doomed;
}

void World::DestroyNow(Object& object)
{
    object.SetActive(false);
    for (const Ref<Component>& component : object.GetComponentsBelow<Component>(Search::IncludeInactive)) {
        if (component->_created)
            component->OnDestroy();
    }
    object.Detach();
}

void World::DestroyNow(Component& component)
{
    component.SetEnabled(false);
    if (component._created)
        component.OnDestroy();
    std::erase_if(component._object->_components, [&](const auto& each) { return each.get() == &component; });
}

} // namespace Engine
