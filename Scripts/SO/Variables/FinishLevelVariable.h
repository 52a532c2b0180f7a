#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/Variables/FinishLevelEvent.h"

namespace Kwelo {

/// A shared `FinishLevel`, which announces each change through its `FinishLevelEvent`.
using FinishLevelVariable = Engine::Variable<FinishLevel>;

} // namespace Kwelo
