#pragma once

#include "Engine/Core/Subsystem.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Small values by key in `preferences.json`. Nothing precious goes here: a damaged file just gives the defaults.
class Preferences : public Subsystem<Preferences> {
public:
    explicit Preferences(const std::filesystem::path& folder);

    /// The player's data folder, where the file is.
    std::filesystem::path GetFolder() const { return _file.parent_path(); }

    /// Each gives `fallback` when the key is missing or holds another kind of value.
    int GetInt(const std::string& key, int fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;

    void SetInt(const std::string& key, int value) { _values[key] = double(value); }
    void SetFloat(const std::string& key, float value) { _values[key] = double(value); }
    void SetString(const std::string& key, const std::string& value) { _values[key] = value; }

    /// Writes the file; a failure is logged. A file that could not be read at the start is left as it is.
    void Save() const;

private:
    template <class T>
    const T* Find(const std::string& key) const;

    std::filesystem::path _file;
    std::map<std::string, std::variant<double, std::string>> _values;
    bool _unreadable = false;
};

} // namespace Engine
