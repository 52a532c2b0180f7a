#pragma once

#include "Engine/Scene/Variable.h"
#include "Scripts/Monetization&Tracking/Ads/AdResult.h"

namespace Kwelo::Ads {

/// An `AdResult` of its own, or the value of an `AdResultVariable`.
using AdResultReference = Engine::Reference<AdResult>;

} // namespace Kwelo::Ads
