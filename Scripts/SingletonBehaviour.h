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
            T* found = FindActive(world);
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
    static T* FindActive(Engine::World& world)
    {
        for (const Engine::Ref<T>& candidate : world.GetRoot().GetComponentsBelow<T>()) {
            if (candidate->IsActive() && !candidate->GetObject().IsDoomed())
                return candidate.Get();
        }
        return nullptr;
    }

    void Hold()
    {
        Held = static_cast<T*>(this);
        if (dontDestroyOnLoad)
            Engine::World::Get().KeepAcrossScenes(GetObject());
    }

    static inline Engine::Ref<T> Held;

    bool dontDestroyOnLoad = true;
};
