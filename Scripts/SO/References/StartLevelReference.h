#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

/// A `StartLevel` of its own, or the value of a `StartLevelVariable`.
using StartLevelReference = Engine::Reference<StartLevel>;

} // namespace Kwelo
