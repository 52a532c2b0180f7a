/*
 * Offers the values held in assets to a remote configuration service as defaults, fetches, and
 * writes usable results back into the same assets. Initialization leads to the fetch, the fetch to
 * its completion, and completion to the write-back when it succeeded, after which the owner's
 * callback is told the outcome. Each value is checked by itself, so one that is unusable does not
 * hold back the others.
 */
#include "Scripts/Monetization&Tracking/Tracking/RemoteConfigController.h"

#include "Engine/Core/Log.h"
#include "Scripts/Utils/RemoteFetch.h"
#include "Services/Providers.h"

#include <fmt/format.h>

using namespace Engine;

namespace Kwelo::Tracking {
namespace {

// These keys serve both for the defaults and for reading back, so a change here must match the
// keys set up in the remote service.
constexpr const char* InterstitialInterval = "interstitialAd_Interval";
constexpr const char* ShowRateLevelData = "showRateLevelData";
constexpr const char* MinLevelShowAd = "minLevelShowAd";
constexpr char LevelSeparator = '|';

// Writes a list as one text, the form in which the service carries it: levels 3, 7 and 12 become
// "3|7|12".
std::string JoinLevels(const std::vector<int>& levels)
{
    return fmt::format("{}", fmt::join(levels, std::string(1, LevelSeparator)));
}

// A value of the wrong kind, or out of range, leaves the asset as it was rather than filling it with nonsense.
std::optional<float> AsInterval(const Services::ConfigValue& value)
{
    const std::optional<float> interval = Utils::RemoteFloat(value);
    // Zero is accepted. A negative number fails the comparison, and so does a NaN, since comparing
    // one with anything gives false.
    return interval && *interval >= 0 ? interval : std::nullopt;
}

// The fetched value may hold any of several types, so the visit formats whichever one is there.
// This only reports; leaving the asset alone is up to the caller.
void IgnoreFetched(const char* key, const Services::ConfigValue& fetched)
{
    const std::string shown = std::visit([](const auto& value) { return fmt::format("{}", value); }, fetched);
    Log::Warning("RemoteConfigController: {} = {} is not a value it can take, so it stays as it was", key, shown);
}

} // namespace

void RemoteConfigController::Describe(Schema<RemoteConfigController>& schema)
{
    schema.Extends<SingletonBehaviour>();
    // The pointers are filled from content under these names, which is why initialization tests
    // them again for an instance that content did not set up.
    schema.Field("soAdConfig", &RemoteConfigController::soAdConfig).Required();
    schema.Field("remoteConfig_MinLevelShowAds", &RemoteConfigController::remoteConfig_MinLevelShowAds).Required();
    schema.Field("remoteConfig_ShowRateLevels", &RemoteConfigController::remoteConfig_ShowRateLevels).Required();
}

void RemoteConfigController::Initialize()
{
    // The flag goes up before the assets are tested, so a call that stops at that test also uses
    // up the single run, and the completion callback is not called for it.
    if (std::exchange(_initialized, true))
        return;
    // One made by code rather than placed in a scene has no assets to write into.
    if (!soAdConfig || !remoteConfig_ShowRateLevels) {
        Log::Error("RemoteConfigController: not placed with its assets, so it fetches nothing");
        return;
    }
    _service = Services::Providers::MakeRemoteConfig();
    // Must come before the fetch, while the assets still hold their own values. Each default is
    // given in the type its key is read as: a floating-point number, a text and an integer.
    _service->SetDefaults({
        {InterstitialInterval, double(soAdConfig->intervalBetweenAds)},
        {ShowRateLevelData, JoinLevels(remoteConfig_ShowRateLevels->values)},
        {MinLevelShowAd, std::int64_t(remoteConfig_MinLevelShowAds.Get())},
    });
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigController::FetchDataAsync()
{
    Log::Info("Fetching data...");
    _service->Fetch([this](Services::FetchOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfigController::FetchComplete(Services::FetchOutcome outcome)
{
    const bool fetched = Utils::FinishRemoteFetch(*_service, outcome);
    // The assets are updated before the callback runs, so its receiver already sees the new
    // values. After a failed fetch they are untouched, but the callback still runs, with false.
    if (fetched)
        ReflectProperties();
    if (FetchCompleted)
        FetchCompleted(fetched);
}

void RemoteConfigController::ReflectProperties()
{
    if (const auto fetched = _service->GetValue(InterstitialInterval)) {
        if (const auto interval = AsInterval(*fetched))
            soAdConfig->intervalBetweenAds = *interval;
        else
            IgnoreFetched(InterstitialInterval, *fetched);
    }
    if (const auto fetched = _service->GetValue(MinLevelShowAd)) {
        if (const auto level = Utils::RemoteInt(*fetched))
            remoteConfig_MinLevelShowAds.Set(*level);
        else
            IgnoreFetched(MinLevelShowAd, *fetched);
    }
    // Starts from the present list, so a missing or non-text value leads back to the same levels.
    // With "3|7" in the asset and a fetched "5|10", the text becomes "5|10"; with a fetched number
    // it stays "3|7".
    std::string levels = JoinLevels(remoteConfig_ShowRateLevels->values);
    if (const auto fetched = _service->GetValue(ShowRateLevelData)) {
        if (const auto* text = std::get_if<std::string>(&*fetched))
            levels = *text;
        else
            IgnoreFetched(ShowRateLevelData, *fetched);
    }

    Log::Warning("RemoteConfigController: minLevelShowAd={}", remoteConfig_MinLevelShowAds.Get());
    Log::Warning("RemoteConfigController: interstitialAd_Interval={}", soAdConfig->intervalBetweenAds);
    Log::Warning("RemoteConfigController: showRateLevelData={}", levels);
    // Runs whether or not a text was fetched, and replaces the whole list instead of adding to it.
    remoteConfig_ShowRateLevels->values = Utils::SplitLevels(levels);
}

} // namespace Kwelo::Tracking
