#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

/// What answers a change of a `StartLevelVariable`.
using StartLevelEvent = Engine::Responses<StartLevel>;

} // namespace Kwelo
