#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

using StartLevelGameEventListener = Engine::Listener<StartLevel>;

} // namespace Kwelo
