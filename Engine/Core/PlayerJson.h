#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

/// Reads the JSON of a file in the player's folder. Besides what is no JSON at all, it refuses an object that holds a
/// key twice, which a plain reading would quietly take the last of, and nesting deeper or objects larger than any file
/// of the game's goes. Throws an exception that says which.
nlohmann::ordered_json ParsePlayerJson(std::string_view text);

/// The text of a file for the player's folder, laid out to be read, or on one line when the layout alone would make it
/// larger than the game reads back. Throws `std::runtime_error` when even that is too large, since a file that the next
/// start refuses would cost what it holds.
std::string DumpPlayerJson(const nlohmann::ordered_json& document);

} // namespace Engine
