#pragma once

#include "Engine/Loading/Asset.h"
#include "Engine/Loading/Schema.h"

#include <string>

namespace Kwelo::Ads {

/// The event-driven ad manager's settings: the publisher's key, one advertisement unit for each format, and its
/// timings. The key and the units come from content; no message ever quotes the key.
class SOAdConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<SOAdConfig>& schema);

    std::string appOpenId; ///< An empty unit leaves its format's callbacks unheard.
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedAdId;
    std::string mrecAdId;
    std::string sdkKey;
    int maxRetryCount = 999999;    ///< Failed loads in a row that are tried again; later failures are dropped.
    float intervalBetweenAds = 30; ///< Game seconds that app-open ads and interstitials wait after a full-screen ad.

private:
    void Check() const;
};

} // namespace Kwelo::Ads
