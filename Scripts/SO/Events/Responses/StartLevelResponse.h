#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

/// The calls with which a listener answers a `StartLevel`.
using StartLevelResponse = Engine::Responses<StartLevel>;

} // namespace Kwelo
