#include "Engine/Core/PlayerJson.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

nlohmann::ordered_json ParsePlayerJson(std::string_view text)
{
    using Json = nlohmann::ordered_json;
    // Copying and printing recurse, so a file nested without end must not get as far as either.
    constexpr int DeepestNesting = 16;
    // An object keeps its keys in order and looks each new one up among them all, so one of many thousands of keys
    // would take its square in time. The game's own objects hold a dozen at most.
    static constexpr std::size_t MostKeys = 256;

    std::vector<std::set<std::string>> keys; ///< Those met so far in each object still open.
    auto check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DeepestNesting)
            throw std::runtime_error("it is nested too deeply");
        if (event == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            throw std::runtime_error(fmt::format("\"{}\" is there twice", parsed.get<std::string>()));
        else if (event == Json::parse_event_t::key && keys.back().size() > MostKeys)
            throw std::runtime_error(fmt::format("an object holds more than {} keys", MostKeys));
        return true;
    };
    return Json::parse(text, check);
}

std::string DumpPlayerJson(const nlohmann::ordered_json& document)
{
    if (std::string text = document.dump(2) + '\n'; text.size() <= PlayerFileLimit)
        return text;
    if (std::string text = document.dump() + '\n'; text.size() <= PlayerFileLimit)
        return text;
    throw std::runtime_error(
        fmt::format("it would be larger than the {} KiB that is read back", PlayerFileLimit / 1024));
}

} // namespace Engine
