#pragma once

#include "Engine/Scene/Component.h"

namespace Characters::EnemyProperties {

/// Marks the object of a shield's blocking zone, off which the kunai glances.
class ShieldZone final : public Engine::Component {};

} // namespace Characters::EnemyProperties
