#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Timing/Routine.h"

#include <cstdint>

namespace Engine {

class Collider;
struct Collision;
template <class T>
class Schema;

/// A piece of behaviour or data on an object.
///
/// A class with content fields or bindable operations lists them once, in `static void Describe(Schema<T>&)`.
class Component : public Referable {
public:
    Object& GetObject() const { return *_object; }

    /// Its own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// It is enabled and its object is on in the hierarchy.
    bool IsActive() const { return _active; }

    /// Removes it from its object at the end of the frame.
    void Destroy();

    /// Runs the routine to its first wait. On an object that is off it does not start.
    RoutineHandle StartRoutine(Routine routine);

protected:
    /// The first time its object is on, enabled or not. Its content fields are set and its references resolved.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first frame, when everything that was switched on with it has been created.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    /// The notices of contacts, as bits of `_deafTo`.
    enum Notice : std::uint8_t {
        CollisionEnter = 1,
        CollisionStay = 2,
        CollisionExit = 4,
        TriggerEnter = 8,
        TriggerExit = 16,
    };

    // Private, so that no override calls them: one that is reached tells the world, or the contacts, that its
    // component has no such step or notice, and it is not called again. Most components, the bones of the dead among
    // them, have neither.
    virtual void OnUpdate() { _updates = false; }
    /// After animation, when everything is where it will be drawn.
    virtual void OnLateUpdate() { _lateUpdates = false; }

    virtual void OnCollisionEnter(const Collision& /*collision*/) { _deafTo |= CollisionEnter; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { _deafTo |= CollisionStay; }
    /// `other` is null when the contact ended because it was destroyed.
    virtual void OnCollisionExit(Collider* /*other*/) { _deafTo |= CollisionExit; }
    virtual void OnTriggerEnter(Collider& /*other*/) { _deafTo |= TriggerEnter; }
    virtual void OnTriggerExit(Collider& /*other*/) { _deafTo |= TriggerExit; }

    friend class Contacts;
    friend class Object;
    friend class World;

    void Create();
    /// Brings `_active` into line with the switches, with the notices that go with that.
    void Refresh();

    Object* _object = nullptr;
    CancellationSource _routines;
    bool _enabled = true;
    bool _active = false;
    bool _created = false;
    bool _started = false;
    bool _doomed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    std::uint8_t _deafTo = 0;
};

} // namespace Engine
