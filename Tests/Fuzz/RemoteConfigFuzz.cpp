// A remote configuration of any content: the fetch ends, once, and every value is one the game can read or refuse.

#include "Engine/Core/MainThread.h"
#include "Scripts/Utils/RemoteFetch.h"
#include "Services/RemoteConfig/LocalRemoteConfig.h"
#include "Tests/Fuzz/FuzzFolder.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Writes the input out as the configuration file, fetches it over two defaults, activates only a
// completed fetch, then puts the values found by key through the game's own conversions. The
// folder and the main thread are static and serve every input of the process, while the
// configuration is built anew each time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fuzz::DataFolder folder;
    static Engine::MainThread mainThread;
    folder.Reset("remote-config.json", data, size);

    Services::LocalRemoteConfig config(folder.GetPath());
    config.SetDefaults({{"minLevelShowAd", std::int64_t(3)}, {"showRateLevelData", std::string("8|19")}});
    int answers = 0;
    Services::FetchOutcome outcome = Services::FetchOutcome::Cancelled;
    config.Fetch([&](Services::FetchOutcome fetched) {
        ++answers;
        outcome = fetched;
    });
    // Posted work has to run before the count is checked, or an answer that comes that way would
    // be missed.
    mainThread.RunPosted();
    if (answers != 1)
        Fuzz::Fail("a fetch did not answer exactly once");
    if (outcome == Services::FetchOutcome::Completed)
        config.Activate();

    std::vector<std::string> keys{"minLevelShowAd", "showRateLevelData", "interstitialAd_Interval"};
    // With exceptions off, malformed input gives a discarded value, which is not an object, so
    // just the three fixed keys are tried.
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_object()) {
        for (const auto& entry : document.items())
            keys.push_back(entry.key());
    }
    for (const std::string& key : keys) {
        const auto value = config.GetValue(key);
        if (!value)
            continue;
        if (const auto number = Utils::RemoteFloat(*value); number && !std::isfinite(*number))
            Fuzz::Fail("a number that is not finite");
        // The results are dropped: what counts here is that the conversions return for whatever
        // value they get.
        Utils::RemoteInt(*value);
        if (const auto* text = std::get_if<std::string>(&*value))
            Utils::SplitLevels(*text);
    }
    return 0;
}
