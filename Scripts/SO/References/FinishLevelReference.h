#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

using FinishLevelReference = Engine::Reference<FinishLevel>;

} // namespace Kwelo
