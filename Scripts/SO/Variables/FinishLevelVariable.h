#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

using FinishLevelVariable = Engine::Variable<FinishLevel>;
/// What answers a change of the variable.
using FinishLevelEvent = Engine::Responses<FinishLevel>;

} // namespace Kwelo
