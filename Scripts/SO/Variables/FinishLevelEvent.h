#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

/// What answers a change of a `FinishLevelVariable`.
using FinishLevelEvent = Engine::Responses<FinishLevel>;

} // namespace Kwelo
