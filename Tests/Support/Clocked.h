#pragma once

#include "Tools/Driver/Playtest.h"

#include <functional>

namespace Testing {

/// Runs frames until `condition` holds, at most `most` of them. False when it never came true.
bool RunUntil(Driver::Playtest& game, const std::function<bool()>& condition, int most = 600);
/// Whole frames until `seconds` of game time have passed, however the clock runs.
void RunFor(Driver::Playtest& game, double seconds);

} // namespace Testing
