#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/FinishLevel.h"

namespace Kwelo {

/// The calls with which a listener answers a `FinishLevel`.
using FinishLevelResponse = Engine::Responses<FinishLevel>;

} // namespace Kwelo
