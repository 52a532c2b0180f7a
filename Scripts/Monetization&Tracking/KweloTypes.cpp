/*
 * Fills a type registry with the classes of this namespace and two engine templates, each tied to
 * the string it is known by. The strings are separate from the C++ names, so a class can be
 * renamed here without touching its string, while a changed string is a different key.
 */
#include "Scripts/Monetization&Tracking/KweloTypes.h"

#include "Engine/Core/Math.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEvent.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultGameEventListener.h"
#include "Scripts/Monetization&Tracking/Ads/AdResultVariable.h"
#include "Scripts/Monetization&Tracking/Ads/MediationAdsManager.h"
#include "Scripts/Monetization&Tracking/Ads/SOAdConfig.h"
#include "Scripts/Monetization&Tracking/Tracking/AnalyticsController.h"
#include "Scripts/Monetization&Tracking/Tracking/RemoteConfigController.h"

namespace Kwelo {

void AddTypes(Engine::TypeRegistry& types)
{
    types.Add<Ads::AdResultGameEvent>("AdResultGameEvent");
    types.Add<Ads::AdResultGameEventListener>("AdResultGameEventListener");
    types.Add<Ads::AdResultVariable>("AdResultVariable");
    // There is no class of this name: the string stands for the engine's event template with a
    // two-dimensional vector as payload, and the next entry is its matching listener.
    types.Add<Engine::Event<Engine::Vec2>>("Vector2GameEvent");
    types.Add<Engine::Listener<Engine::Vec2>>("Vector2GameEventListener");
    types.Add<Ads::SOAdConfig>("SOAdConfig");
    // The game's own managers have the same class names.
    types.Add<Ads::MediationAdsManager>("Kwelo::Ads::MediationAdsManager");
    types.Add<Tracking::AnalyticsController>("Kwelo::Tracking::AnalyticsController");
    types.Add<Tracking::RemoteConfigController>("Kwelo::Tracking::RemoteConfigController");
}

} // namespace Kwelo
