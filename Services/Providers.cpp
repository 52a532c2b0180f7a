/*
 * Keeps one factory for each kind of service, makes providers from them, and gives the
 * installation's identifier. The setters store into the single object behind `Choice`; each `Make`
 * function calls the stored factory, or builds a local provider when none is stored. Each call
 * makes a new provider, which the caller owns.
 */
#include "Services/Providers.h"

#include "Engine/Core/Log.h"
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
    // A file of its own, since a `LocalAnalytics` rewrites its file to make room and two on one
    // file would trim each other's events.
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
    static constexpr std::size_t Digits = 32;
    static constexpr std::string_view Alphabet = "0123456789abcdef";

    Engine::Preferences& preferences = Engine::Preferences::Get();
    std::string id = preferences.GetString(Key, "");
    // Only what the game itself makes: it goes out with every analytics event.
    if (id.size() == Digits && id.find_first_not_of(Alphabet) == std::string::npos)
        return id;
    // Tells a first run from a damaged entry. With nothing stored, the two reads give back their
    // different fallbacks, 0 and 1, and no warning is written; a number stored under the key makes
    // them agree.
    if (!id.empty() || preferences.GetFloat(Key, 0) == preferences.GetFloat(Key, 1))
        Engine::Log::Warning("The installation identifier in the preferences is not one that the game makes, so a new "
                             "one is made");

    // Not the game's seeded randomness: two installations must never share an identifier.
    std::random_device device;
    // Both ends are included, so 15 picks `f`; 32 such digits hold 128 random bits.
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (std::size_t i = 0; i < Digits; ++i)
        id += Alphabet[std::size_t(digit(device))];
    preferences.SetString(Key, id);
    preferences.Save();
    return id;
}

} // namespace Services
