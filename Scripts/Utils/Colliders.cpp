/*
 * Searches an object's own components in order for the first collider of the wanted kind; both
 * public functions share one search and differ only in the trigger flag they pass.
 */
#include "Scripts/Utils/Colliders.h"

namespace Utils {
namespace {

Engine::Collider* FindCollider(const Engine::Object& object, bool trigger)
{
    for (const auto& component : object.GetComponents()) {
        auto* collider = dynamic_cast<Engine::Collider*>(component.get());
        if (collider && collider->IsTrigger() == trigger)
            return collider;
    }
    return nullptr;
}

} // namespace

Engine::Collider* FindSolidCollider(const Engine::Object& object)
{
    return FindCollider(object, false);
}

Engine::Collider* FindTrigger(const Engine::Object& object)
{
    return FindCollider(object, true);
}

} // namespace Utils
