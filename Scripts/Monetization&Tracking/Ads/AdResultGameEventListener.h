#pragma once

#include "Engine/Scene/Event.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"

namespace Kwelo::Ads {

/// While enabled, answers its `AdResultGameEvent` with its `AdResultResponse`.
using AdResultGameEventListener = Engine::Listener<AdResult>;

} // namespace Kwelo::Ads
