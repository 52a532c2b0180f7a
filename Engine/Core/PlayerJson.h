#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Engine {

/// Reads the JSON of a file in the player's folder. Besides what is no JSON at all, it refuses an object that holds a
/// key twice, which a plain reading would quietly take the last of, and nesting deeper or objects larger than any file
/// of the game's goes. Throws an exception that says which.
nlohmann::ordered_json ParsePlayerJson(std::string_view text);

} // namespace Engine
