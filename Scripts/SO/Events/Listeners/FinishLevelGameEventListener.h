#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

/// While enabled, answers its `FinishLevelGameEvent` with its `FinishLevelResponse`.
using FinishLevelGameEventListener = Engine::Listener<FinishLevel>;

} // namespace Kwelo
