#pragma once

namespace Engine {

class TypeRegistry;

/// Makes the engine's components and assets known to content.
void AddEngineTypes(TypeRegistry& types);

} // namespace Engine
