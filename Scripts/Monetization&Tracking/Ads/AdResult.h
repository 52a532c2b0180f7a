#pragma once

#include "Engine/Loading/Schema.h"

#include <optional>
#include <string>

namespace Kwelo::Ads {

/// What the event-driven ad manager learnt about one advertisement. Made anew for each event; a field that the
/// event does not fill stays absent.
struct AdResult {
    static void Describe(Engine::Schema<AdResult>& schema)
    {
        schema.Field("adUnitId", &AdResult::adUnitId);
        schema.Field("adFormat", &AdResult::adFormat);
        schema.Field("networkName", &AdResult::networkName);
        schema.Field("placement", &AdResult::placement);
        schema.Field("revenue", &AdResult::revenue);
        schema.Field("errorCode", &AdResult::errorCode);
        schema.Field("errorMessage", &AdResult::errorMessage);
    }

    bool operator==(const AdResult&) const = default;

    std::optional<std::string> adUnitId; ///< As the network reported it.
    std::optional<std::string> adFormat; ///< "app_open", "banner", "inter", "rewarded" or "mrec".
    std::optional<std::string> networkName;
    std::optional<std::string> placement; ///< That of the last show request of the format.
    float revenue = 0;                    ///< US dollars.
    std::optional<std::string> errorCode; ///< The network's name for the error.
    std::optional<std::string> errorMessage;
};

} // namespace Kwelo::Ads
