#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/SO/StartLevel.h"

namespace Kwelo {

using StartLevelReference = Engine::Reference<StartLevel>;

} // namespace Kwelo
