#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

using FinishLevelResponse = Engine::Responses<FinishLevel>;

} // namespace Kwelo
