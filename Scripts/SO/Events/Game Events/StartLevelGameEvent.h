#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

/// Hands each raised `StartLevel` to the listeners.
using StartLevelGameEvent = Engine::Event<StartLevel>;

} // namespace Kwelo
