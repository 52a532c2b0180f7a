#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Scene/World.h"

/// Base of a manager of which there is one for the whole run. The first wins: a later one destroys its own object.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<SingletonBehaviour>& schema)
    {
        schema.Field("dontDestroyOnLoad", &SingletonBehaviour::dontDestroyOnLoad);
    }

    /// Where no scene has one, one is made.
    static T& Instance()
    {
        if (!Held) {
            Engine::World& world = Engine::World::Get();
            T* found = world.FindComponent<T>();
            (found ? *found : world.CreateObject(Engine::NameOf(typeid(T))).AddComponent<T>()).Hold();
        }
        return *Held;
    }

protected:
    void OnCreate() override
    {
        if (!Held)
            Hold();
        else if (Held.Get() != this)
            GetObject().Destroy();
    }

private:
    void Hold()
    {
        Held = static_cast<T*>(this);
        if (dontDestroyOnLoad)
            Engine::World::Get().KeepAcrossScenes(GetObject());
    }

    static inline Engine::Ref<T> Held;

    bool dontDestroyOnLoad = true;
};
