#pragma once

#include "Engine/Physics/Collider.h"

namespace Utils {

/// The first collider on the object itself that is solid, or null.
Engine::Collider* FindSolidCollider(const Engine::Object& object);
/// The first collider on the object itself that is a trigger, or null.
Engine::Collider* FindTrigger(const Engine::Object& object);

} // namespace Utils
