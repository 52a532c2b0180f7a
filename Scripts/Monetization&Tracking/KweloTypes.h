#pragma once

#include "Engine/Loading/TypeRegistry.h"

namespace Kwelo {

/// The event-driven set's components, assets and events, under the names that content gives them.
void AddTypes(Engine::TypeRegistry& types);

} // namespace Kwelo
