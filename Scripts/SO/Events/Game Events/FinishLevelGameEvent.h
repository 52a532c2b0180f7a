#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

/// Hands each raised `FinishLevel` to the listeners.
using FinishLevelGameEvent = Engine::Event<FinishLevel>;

} // namespace Kwelo
