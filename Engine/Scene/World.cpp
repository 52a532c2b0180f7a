#include "Engine/Scene/World.h"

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
        component->OnStart();
    }
    _unstarted.clear();
}

void World::DestroyDoomed()
{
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
