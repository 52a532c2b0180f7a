#pragma once

#include "Engine/Scene/Responses.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"

namespace Kwelo::Ads {

/// What answers a change of an `AdResultVariable`.
using AdResultEvent = Engine::Responses<AdResult>;

} // namespace Kwelo::Ads
