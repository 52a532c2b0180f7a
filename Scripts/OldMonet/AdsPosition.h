#pragma once

#include <initializer_list>
#include <optional>
#include <string>

/// A placement label, or none where nothing has ever been written.
using AdPlacement = std::optional<std::string>;

/// The placement labels that go with the advertisement events to analytics. The ad network never sees them.
/// Each keeps the last value written, so a later load reports the placement of the last request.
struct AdsPosition {
    static inline AdPlacement positionInterstitial;
    static inline AdPlacement positionRewarded;
    static inline AdPlacement positionAppOpen; ///< "app_paused" from the first pause on.
    static inline AdPlacement positionBanner;  ///< Never written.
    static inline AdPlacement positionMRec;    ///< Never written.

    /// All back to none, for a new run.
    static void Clear()
    {
        for (AdPlacement* position :
             {&positionInterstitial, &positionRewarded, &positionAppOpen, &positionBanner, &positionMRec})
            position->reset();
    }
};
