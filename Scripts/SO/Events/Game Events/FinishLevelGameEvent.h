#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

using FinishLevelGameEvent = Engine::Event<FinishLevel>;

} // namespace Kwelo
