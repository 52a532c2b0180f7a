#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

/// A `FinishLevel` of its own, or the value of a `FinishLevelVariable`.
using FinishLevelReference = Engine::Reference<FinishLevel>;

} // namespace Kwelo
