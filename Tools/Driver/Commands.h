#pragma once

#include "Tools/Driver/Playtest.h"

#include <nlohmann/json.hpp>

namespace Driver {

/// Runs one line of the driver's language. It answers with the state of the game, or with {"error": "..."}.
nlohmann::ordered_json RunCommand(Playtest& game, const std::string& line);

} // namespace Driver
