#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

/// While enabled, answers its `StartLevelGameEvent` with its `StartLevelResponse`.
using StartLevelGameEventListener = Engine::Listener<StartLevel>;

} // namespace Kwelo
