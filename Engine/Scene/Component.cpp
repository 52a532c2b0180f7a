/*
 * Switches a component on and off and sends the notices that go with it, while starts and removals
 * are queued for the world to carry out.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::Destroy()
{
    if (!std::exchange(_doomed, true))
        World::Get()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return _object->IsActive() ? std::move(routine).Start(_routines.GetToken()) : RoutineHandle{};
}

void Component::Create()
{
    if (!std::exchange(_created, true))
        OnCreate();
}

void Component::Refresh()
{
    const bool active = _created && _enabled && _object->IsActive();
    // `_active` changes before the notice goes out, so an override already sees the new state.
    if (std::exchange(_active, active) == active)
        return;
    if (!active) {
        OnDisable();
        return;
    }
    if (!_started)
        World::Get()._unstarted.emplace_back(this);
    OnEnable();
}

} // namespace Engine
