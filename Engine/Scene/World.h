#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Every live object: those of the current scene, and those that outlive a scene change.
class World : public Subsystem<World> {
public:
    World();
    ~World();

    /// The root of the current scene, which bears the scene's name.
    Object& GetScene() const { return *_scene; }
    /// Destroys the current scene at once, and switches the new one on.
    void ReplaceScene(std::unique_ptr<Object> scene);
    void KeepAcrossScenes(Object& object) { object.SetParent(*_persistent); }

    Object& CreateObject(std::string name) { return _scene->AddChild(std::make_unique<Object>(std::move(name))); }
    Object& GetRoot() { return _root; }
    /// The first component of that type on an object that is on.
    template <class T>
    T* FindComponent()
    {
        return _root.GetComponentBelow<T>();
    }

    void RunStarts();
    void RunUpdates() { RunSteps(_updating, &Component::OnUpdate, &Component::_updates); }
    void RunLateUpdates() { RunSteps(_lateUpdating, &Component::OnLateUpdate, &Component::_lateUpdates); }
    void NotifyPause(bool paused) { RunStep(&Component::OnApplicationPause, paused); }
    void DestroyDoomed();

private:
    friend class Component;
    friend class Object;

    static bool TakesSteps(const Component* component);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);

    template <class... Arguments>
    void RunStep(void (Component::*step)(Arguments...), Arguments... arguments)
    {
        for (const Ref<Component>& component : _started) {
            if (Component* live = component.Get(); TakesSteps(live))
                (live->*step)(arguments...);
        }
    }

    /// Most components have no step of this kind, and those leave the list once they have shown it.
    static void RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*takes);

    Object _root;
    Object* _persistent;
    Object* _scene;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _started;  ///< In the order in which they started, which is the order of their steps.
    std::vector<Ref<Component>> _updating; ///< Those of `_started` that may have a step each frame.
    std::vector<Ref<Component>> _lateUpdating; ///< And a late one.
    bool _hasDestroyed = false;                ///< Since the lists were last swept of the destroyed.
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace Engine
