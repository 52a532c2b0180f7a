#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

using StartLevelGameEvent = Engine::Event<StartLevel>;

} // namespace Kwelo
