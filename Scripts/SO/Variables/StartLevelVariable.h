#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

using StartLevelVariable = Engine::Variable<StartLevel>;
/// What answers a change of the variable.
using StartLevelEvent = Engine::Responses<StartLevel>;

} // namespace Kwelo
