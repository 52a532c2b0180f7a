/*
 * Holds the game's tunable values in static members and refreshes them in two stages. Initialize
 * first takes what the last successful fetch left in the preferences, hands the resulting values
 * to the service as its defaults, and then starts a fetch. When that succeeds, the fetched values
 * replace the statics and the whole set is written back to the preferences. In both stages a value
 * of the wrong kind is logged and the one in force stays. The list of rating levels is derived
 * from its text, so it is rebuilt after each stage.
 */
#include "Scripts/OldMonet/RemoteConfigController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"
#include "Scripts/Utils/RemoteFetch.h"
#include "Services/Providers.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

// The same strings serve as keys in the preferences and at the service. Changing one here alone
// would orphan the value cached by an earlier run and miss the one at the service.
constexpr const char* InterstitialInterval = "interstitialAd_Interval";
constexpr const char* InterstitialRewardedInterval = "interstitialAdRewarded_Interval";
constexpr const char* InterstitialMinDelay = "interstitialAd_MinReloadFailedDelay";
constexpr const char* InterstitialMaxDelay = "interstitialAd_MaxReloadFailedDelay";
constexpr const char* RewardedMinDelay = "rewardedAd_MinReloadFailedDelay";
constexpr const char* RewardedMaxDelay = "rewardedAd_MaxReloadFailedDelay";
constexpr const char* ShowRateLevelData = "showRateLevelData";
constexpr const char* MinLevelShowAd = "minLevelShowAd";

/// The six timings, in the order in which they are read and written.
const std::array<std::pair<const char*, float*>, 6>& Timings()
{
    // The table holds the addresses of the statics themselves, so a loop over it reads or writes
    // the live values. A new timing needs a line here, a larger array size and a line in
    // RestoreDefaults.
    static const std::array<std::pair<const char*, float*>, 6> timings{{
        {InterstitialInterval, &RemoteConfigController::interstitialAd_Interval},
        {InterstitialRewardedInterval, &RemoteConfigController::interstitialAdRewarded_Interval},
        {InterstitialMinDelay, &RemoteConfigController::interstitialAd_MinReloadFailedDelay},
        {InterstitialMaxDelay, &RemoteConfigController::interstitialAd_MaxReloadFailedDelay},
        {RewardedMinDelay, &RemoteConfigController::rewardedAd_MinReloadFailedDelay},
        {RewardedMaxDelay, &RemoteConfigController::rewardedAd_MaxReloadFailedDelay},
    }};
    return timings;
}

// The preferences give the fallback for a missing key and for a value of the wrong kind alike. Asking twice with
// different fallbacks tells a stored value from neither; asking for the other kinds tells which it was.
bool HoldsNumber(const Preferences& preferences, const char* key)
{
    // With 25 stored, both calls give 25 and the test holds; with no number there, they give 0 and
    // 1 and it fails.
    return preferences.GetFloat(key, 0) == preferences.GetFloat(key, 1);
}

bool HoldsText(const Preferences& preferences, const char* key)
{
    return preferences.GetString(key, "0") == preferences.GetString(key, "1");
}

void IgnoreCached(const char* key, const std::string& kept)
{
    Log::Warning("RemoteConfig: the cached {} is not of its kind, so it stays {}", key, kept);
}

void LoadCachedTiming(const Preferences& preferences, const char* key, float& value)
{
    // A missing key fails both tests, so the current value stays without a warning. That is the
    // normal case on a first run.
    if (HoldsNumber(preferences, key))
        value = preferences.GetFloat(key, value);
    else if (HoldsText(preferences, key))
        IgnoreCached(key, fmt::format("{}", value));
}

void IgnoreFetched(const char* key, const Services::ConfigValue& fetched, const std::string& kept)
{
    // A text is quoted, so that "5" is not taken for the number that it is refused in place of.
    const std::string shown = std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return fmt::format("\"{}\"", value);
            else
                return fmt::format("{}", value);
        },
        fetched);
    Log::Warning("RemoteConfig: {} = {} is not a value it can take, so it stays {}", key, shown, kept);
}

} // namespace

void RemoteConfigController::Describe(Schema<RemoteConfigController>& schema)
{
    schema.Extends<SingletonBehaviour>();
}

void RemoteConfigController::RestoreDefaults()
{
    // These repeat the initial values in the class definition, so a default has to be changed in
    // both places. The level list is emptied here and filled again by the next LoadData.
    interstitialAd_Interval = 25;
    interstitialAdRewarded_Interval = 20;
    interstitialAd_MinReloadFailedDelay = 2;
    interstitialAd_MaxReloadFailedDelay = 128;
    rewardedAd_MinReloadFailedDelay = 2;
    rewardedAd_MaxReloadFailedDelay = 128;
    minLevelShowAd = 4;
    showRateLevelData = "8|19|28";
    ad_config_key = "ad_unit_id_pool";
    ad_config.clear();
    showRateLevels.clear();
}

void RemoteConfigController::OnDestroy()
{
    // A later run in this process starts from the game's own values, as a new process would.
    if (_initialized)
        RestoreDefaults();
}

void RemoteConfigController::Initialize()
{
    // The exchange reads the old flag and sets it in one step, so a second call returns before it
    // makes another service or fetch. The flag also tells OnDestroy whether this instance ever
    // touched the statics.
    if (std::exchange(_initialized, true))
        return;
    _service = Services::Providers::MakeRemoteConfig();
    // This must come before the defaults are gathered. With a cached interval of 40, the service
    // then gets 40 as its default and not the built-in 25.
    LoadData();

    std::vector<Services::ConfigEntry> defaults;
    for (const auto& [key, value] : Timings())
        defaults.push_back({key, double(*value)});
    defaults.push_back({ShowRateLevelData, showRateLevelData});
    defaults.push_back({MinLevelShowAd, std::int64_t(minLevelShowAd)});
    defaults.push_back({ad_config_key, ad_config});
    _service->SetDefaults(defaults);

    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigController::LoadData()
{
    const Preferences& preferences = Preferences::Get();
    for (const auto& [key, value] : Timings())
        LoadCachedTiming(preferences, key, *value);

    // The expected kind is tried first; the test for the other kind serves only to tell a wrong
    // value, which is reported, from an absent one, which is not.
    if (HoldsText(preferences, ShowRateLevelData))
        showRateLevelData = preferences.GetString(ShowRateLevelData, showRateLevelData);
    else if (HoldsNumber(preferences, ShowRateLevelData))
        IgnoreCached(ShowRateLevelData, showRateLevelData);

    // The two-fallback test again, for whole numbers: a stored 6 comes back as 6 twice, while an
    // absent one gives 0 and 1.
    if (preferences.GetInt(MinLevelShowAd, 0) == preferences.GetInt(MinLevelShowAd, 1))
        minLevelShowAd = preferences.GetInt(MinLevelShowAd, minLevelShowAd);
    else if (HoldsNumber(preferences, MinLevelShowAd) || HoldsText(preferences, MinLevelShowAd))
        IgnoreCached(MinLevelShowAd, std::to_string(minLevelShowAd));

    // Needed even when nothing was cached, because the list starts empty and has to be built from
    // the default text.
    GetShowRateLevels();
}

void RemoteConfigController::FetchDataAsync()
{
    Log::Info("Fetching data...");
    _service->Fetch([this](Services::FetchOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfigController::FetchComplete(Services::FetchOutcome outcome)
{
    // Without success the statics and the preferences stay untouched. The listener is told either
    // way, and after the new values are in place, so it may read them at once.
    const bool fetched = Utils::FinishRemoteFetch(*_service, outcome);
    if (fetched)
        RefrectProperties();
    if (OnFetchCompleted)
        OnFetchCompleted(fetched);
}

void RemoteConfigController::RefrectProperties()
{
    // A key for which the service has no value is passed over, and a value that does not convert
    // is logged. One bad timing therefore does not stop the others from being taken.
    for (const auto& [key, value] : Timings()) {
        if (const auto fetched = _service->GetValue(key)) {
            if (const auto number = Utils::RemoteFloat(*fetched))
                *value = *number;
            else
                IgnoreFetched(key, *fetched, fmt::format("{}", *value));
        }
    }
    // Only a text is accepted here; a number is refused rather than turned into a list of one
    // level.
    if (const auto fetched = _service->GetValue(ShowRateLevelData)) {
        if (const auto* text = std::get_if<std::string>(&*fetched))
            showRateLevelData = *text;
        else
            IgnoreFetched(ShowRateLevelData, *fetched, showRateLevelData);
    }
    if (const auto fetched = _service->GetValue(MinLevelShowAd)) {
        if (const auto level = Utils::RemoteInt(*fetched))
            minLevelShowAd = *level;
        else
            IgnoreFetched(MinLevelShowAd, *fetched, std::to_string(minLevelShowAd));
    }

    Log::Info("minLevelShowAd={}", minLevelShowAd);
    Log::Info("showRateLevelData={}", showRateLevelData);
    // The list must follow the text that may just have been replaced, or readers would go on with
    // the old levels.
    GetShowRateLevels();
    SaveData();
}

void RemoteConfigController::GetShowRateLevels()
{
    showRateLevels = Utils::SplitLevels(showRateLevelData);
}

void RemoteConfigController::SaveData()
{
    // Saves all the values in force, including those that the fetch did not replace. The kinds
    // written must match the ones LoadData asks for, or the next run would ignore them.
    Preferences& preferences = Preferences::Get();
    for (const auto& [key, value] : Timings())
        preferences.SetFloat(key, *value);
    preferences.SetString(ShowRateLevelData, showRateLevelData);
    preferences.SetInt(MinLevelShowAd, minLevelShowAd);
    // The engine's store keeps nothing until it is saved, and the next run must find these.
    preferences.Save();
}
