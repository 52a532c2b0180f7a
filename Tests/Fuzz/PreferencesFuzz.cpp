// A preferences file of any content: each value is of the kind asked for or the fallback, and what is saved reads back
// the same.

#include "Engine/Core/Preferences.h"
#include "Tests/Fuzz/FuzzFolder.h"

#include <nlohmann/json.hpp>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fuzz::DataFolder folder;
    folder.Reset("preferences.json", data, size);

    // The keys to ask for: those the file names, if it parses, and some that it may not.
    std::vector<std::string> keys{"installationId", "minLevelShowAd", "showRateLevelData", ""};
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_object()) {
        for (const auto& entry : document.items())
            keys.push_back(entry.key());
    }

    struct Values {
        int whole;
        float number;
        std::string text;
        bool operator==(const Values&) const = default;
    };
    auto read = [&] {
        const Engine::Preferences preferences(folder.GetPath());
        std::vector<Values> values;
        for (const std::string& key : keys)
            values.push_back(
                {preferences.GetInt(key, -7), preferences.GetFloat(key, 0.5f), preferences.GetString(key, "none")});
        preferences.Save();
        return values;
    };
    const std::vector<Values> first = read();
    for (const Values& value : first) {
        if (!std::isfinite(value.number))
            Fuzz::Fail("a number that is not finite");
    }
    if (read() != first)
        Fuzz::Fail("a saved value read back otherwise");
    return 0;
}
