#pragma once

#include "Services/RemoteConfig/RemoteConfigService.h"

#include <optional>
#include <string_view>
#include <vector>

/// What the two remote-configuration controllers, the live one and the event-driven one, do alike.
namespace Utils {

/// Ends a fetch of remote values: logs how it went and, when it succeeded, activates what came. True when the fetched
/// values are now in force and ready to be read.
bool FinishRemoteFetch(Services::RemoteConfigService& service, Services::FetchOutcome outcome);

/// A number that a float holds, or none: text, or a value that is not finite or out of a float's range.
std::optional<float> RemoteFloat(const Services::ConfigValue& value);
/// A whole number that an int holds, or none. A whole number written with a point is still a whole number.
std::optional<int> RemoteInt(const Services::ConfigValue& value);
/// The level numbers of a list such as "8|19|28"; a piece that is no whole number is left out.
std::vector<int> SplitLevels(std::string_view text);

} // namespace Utils
