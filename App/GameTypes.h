#pragma once

namespace Engine {
class TypeRegistry;
}

namespace App {

/// Makes the game's components and assets known to content.
void AddGameTypes(Engine::TypeRegistry& types);

} // namespace App
