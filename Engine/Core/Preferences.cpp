/*
 * Keeps small settings in a map in memory, filled once from the player's file when the object is
 * made. Getters and setters touch only that map, so a change reaches the disk only when Save is
 * called. If the system refused the first read, a flag blocks saving for as long as the object
 * lives.
 */
#include "Engine/Core/Preferences.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PlayerJson.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Must pass before a double is cast to Number, since casting a value out of range is undefined
// behaviour. For int, 2147483647.0 passes and 2147483648.0 does not.
template <class Number>
bool IsInRange(double value)
{
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) : _file(folder / "preferences.json")
{
    ClearDraft(_file);
    try {
        const std::optional<std::string> text = ReadPlayerFile(_file);
        if (!text)
            return;
        const auto document = ParsePlayerJson(*text);
        if (!document.is_object())
            throw std::runtime_error("it holds no object");
        for (const auto& [key, value] : document.items()) {
            // Other kinds, such as true or null, are skipped, and so are gone from the file after
            // the next Save.
            if (value.is_number())
                _values[key] = value.get<double>();
            else if (value.is_string())
                _values[key] = value.get<std::string>();
        }
    } catch (const std::system_error& error) {
        // What it holds is unknown, and the installation's identifier may be among it.
        _unreadable = true;
        // This handler has to stand before the general one, which would also catch a system_error
        // and leave the flag unset.
        Log::Warning("{} cannot be read, so the defaults hold and it is not written over: {}", _file.string(),
                     error.what());
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged, so the defaults hold: {}", _file.string(), error.what());
    }
}

template <class T>
const T* Preferences::Find(const std::string& key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    const auto* value = Find<double>(key);
    // A fraction is not rounded: 3.0 gives 3, while 2.5 gives the fallback.
    return value && IsInRange<int>(*value) && std::trunc(*value) == *value ? int(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    const auto* value = Find<double>(key);
    return value && IsInRange<float>(*value) ? float(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void Preferences::Save() const
{
    if (_unreadable) {
        Log::Error("The preferences could not be saved: {} could not be read at the start", _file.string());
        return;
    }
    try {
        // Starts as an object, so that with no values the file holds {} and not null, which the
        // constructor would refuse.
        auto document = nlohmann::ordered_json::object();
        for (const auto& entry : _values)
            std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
        ReplaceFile(_file, DumpPlayerJson(document));
    } catch (const std::exception& error) {
        Log::Error("The preferences could not be saved: {}", error.what());
    }
}

} // namespace Engine
