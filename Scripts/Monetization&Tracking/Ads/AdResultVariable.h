#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultEvent.h"

namespace Kwelo::Ads {

/// A shared `AdResult`, which announces each change through its `AdResultEvent`.
using AdResultVariable = Engine::Variable<AdResult>;

} // namespace Kwelo::Ads
