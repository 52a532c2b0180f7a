#pragma once

#include "Engine/Scene/Component.h"

namespace Characters {

/// Marks a bone of a ragdoll. It has a collider and a rigid body beside it.
class BodyPart final : public Engine::Component {};

} // namespace Characters
