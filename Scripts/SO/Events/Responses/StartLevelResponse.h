#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

using StartLevelResponse = Engine::Responses<StartLevel>;

} // namespace Kwelo
