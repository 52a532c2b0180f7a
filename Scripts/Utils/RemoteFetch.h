#pragma once

#include "Services/RemoteConfig/RemoteConfigService.h"

namespace Utils {

/// Ends a fetch of remote values as both remote-configuration controllers do: logs how it went and, when it succeeded,
/// activates what came. True when the fetched values are now in force and ready to be read.
bool FinishRemoteFetch(Services::RemoteConfigService& service, Services::FetchOutcome outcome);

} // namespace Utils
