#pragma once

#include "Scripts/SingletonBehaviour.h"
#include "Services/RemoteConfig/RemoteConfigService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The values that the remote configuration may change: advertisement timings, the first level with interstitials
/// and the levels that ask for a rating. Readers take them at the moment of use. The last fetched values are kept
/// in the preferences, and are what the next run starts from.
class RemoteConfigController final : public SingletonBehaviour<RemoteConfigController> {
public:
    static void Describe(Engine::Schema<RemoteConfigController>& schema);

    static inline float interstitialAd_Interval = 25;         ///< Real seconds after an interstitial.
    static inline float interstitialAdRewarded_Interval = 20; ///< Real seconds after a rewarded advertisement.
    /// Real seconds: the shortest wait before an interstitial or app-open ad that failed to load is asked for again.
    static inline float interstitialAd_MinReloadFailedDelay = 2;
    static inline float interstitialAd_MaxReloadFailedDelay = 128; ///< Real seconds: the longest such wait.
    static inline float rewardedAd_MinReloadFailedDelay = 2;       ///< Real seconds, the same for a rewarded ad.
    static inline float rewardedAd_MaxReloadFailedDelay = 128;     ///< Real seconds.
    static inline int minLevelShowAd = 4; ///< The first level number at which retry and next level show interstitials.
    static inline std::string showRateLevelData = "8|19|28";     ///< Level numbers between "|".
    static inline std::string ad_config_key = "ad_unit_id_pool"; ///< The key of `ad_config` at the service.
    static inline std::string ad_config;                         ///< Handed over as a default, and never read back.
    static inline std::vector<int> showRateLevels;               ///< Built from `showRateLevelData`.

    /// With the outcome of the fetch: false when it failed or is still pending.
    std::function<void(bool)> OnFetchCompleted;

    /// Takes the cached values, and fetches. Once, when analytics is ready.
    void Initialize();

    /// Every static value back to the game's own.
    static void RestoreDefaults();

private:
    void OnDestroy() override;

    void LoadData();
    void FetchDataAsync();
    void FetchComplete(Services::FetchOutcome outcome);
    void RefrectProperties();
    static void GetShowRateLevels();
    void SaveData();

    std::unique_ptr<Services::RemoteConfigService> _service;
    bool _initialized = false;
};
