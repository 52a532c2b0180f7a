#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"

namespace Kwelo::Ads {

/// The calls with which a listener answers an `AdResult`.
using AdResultResponse = Engine::Responses<AdResult>;

} // namespace Kwelo::Ads
