#pragma once

#include "Engine/Scene/Component.h"

namespace Managers {

/// Marks the root of all that a retry puts back: the hero, the enemies, and what can break.
class DynamicObjects final : public Engine::Component {};

} // namespace Managers
