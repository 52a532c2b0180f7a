#pragma once

#include "Tools/Driver/Playtest.h"

#include <nlohmann/json.hpp>

namespace Driver {

/// What there is to see of the running game.
nlohmann::ordered_json DescribeState(const Playtest::Cost& cost);

} // namespace Driver
