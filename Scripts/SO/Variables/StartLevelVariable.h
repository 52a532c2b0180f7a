#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/Variables/StartLevelEvent.h"

namespace Kwelo {

/// A shared `StartLevel`, which announces each change through its `StartLevelEvent`.
using StartLevelVariable = Engine::Variable<StartLevel>;

} // namespace Kwelo
