#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

using FinishLevelGameEventListener = Engine::Listener<FinishLevel>;

} // namespace Kwelo
