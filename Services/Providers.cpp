#include "Services/Providers.h"

#include "Engine/Core/Preferences.h"
#include "Services/Ads/LocalAdNetwork.h"
#include "Services/Analytics/LocalAnalytics.h"
#include "Services/RemoteConfig/LocalRemoteConfig.h"

#include <random>

namespace Services {

Providers::Chosen& Providers::Choice()
{
    static Chosen chosen;
    return chosen;
}

std::unique_ptr<AdNetwork> Providers::MakeAds()
{
    // A program that wants the house advertisements says so; any other gets a network with nothing to show.
    return Choice().ads ? Choice().ads() : std::make_unique<LocalAdNetwork>(LocalAdNetwork::Mode::NoFill);
}

std::unique_ptr<AnalyticsService> Providers::MakeAnalytics()
{
    return Choice().analytics ? Choice().analytics()
                              : std::make_unique<LocalAnalytics>(Engine::Preferences::Get().GetFolder());
}

std::unique_ptr<AnalyticsService> Providers::MakeEventAnalytics()
{
    return Choice().eventAnalytics
               ? Choice().eventAnalytics()
               : std::make_unique<LocalAnalytics>(Engine::Preferences::Get().GetFolder(), LocalAnalytics::MaxBytes,
                                                  "analytics-events.jsonl");
}

std::unique_ptr<RemoteConfigService> Providers::MakeRemoteConfig()
{
    return Choice().remoteConfig ? Choice().remoteConfig()
                                 : std::make_unique<LocalRemoteConfig>(Engine::Preferences::Get().GetFolder());
}

std::string GetInstallationId()
{
    static constexpr const char* Key = "installationId";
    static constexpr int Digits = 32;

    Engine::Preferences& preferences = Engine::Preferences::Get();
    std::string id = preferences.GetString(Key, "");
    if (id.size() == Digits)
        return id;

    // Not the game's seeded randomness: two installations must never share an identifier.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (int i = 0; i < Digits; ++i)
        id += "0123456789abcdef"[digit(device)];
    preferences.SetString(Key, id);
    preferences.Save();
    return id;
}

} // namespace Services
