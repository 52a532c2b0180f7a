#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"

namespace Kwelo::Ads {

/// Hands each raised `AdResult` to the listeners.
using AdResultGameEvent = Engine::Event<AdResult>;

} // namespace Kwelo::Ads
