#include "Engine/Core/SaveStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

bool IsInt(const Json& value, int least)
{
    // As a double, a number too large for any integer type still compares correctly.
    return value.is_number_integer() && value.get<double>() >= least &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

bool Fits(const Json& value, const SavedField& field)
{
    if (std::holds_alternative<bool*>(field.variable))
        return value.is_boolean();
    if (std::holds_alternative<int*>(field.variable))
        return IsInt(value, field.least);
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [&](const Json& item) { return IsInt(item, field.least); });
}

void ReadRecord(const Json& stored, const SavedRecord& record)
{
    if (!stored.is_object())
        throw std::runtime_error("the record has no fields");
    for (const SavedField& field : record) {
        if (stored.contains(field.name) && !Fits(stored[field.name], field))
            throw std::runtime_error(fmt::format("\"{}\" has an impossible value", field.name));
    }
    for (const SavedField& field : record) {
        if (stored.contains(field.name))
            std::visit([&](auto* variable) { stored[field.name].get_to(*variable); }, field.variable);
    }
}

/// Copying and printing recurse, so a file nested without end must not get as far as either.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&)
{
    constexpr int DeepestNesting = 16;
    if (depth > DeepestNesting)
        throw std::runtime_error("it is nested too deeply");
    return true;
}

std::filesystem::path FindUnusedName(const std::filesystem::path& file)
{
    for (int number = 1;; ++number) {
        auto name = std::filesystem::path(file).replace_extension(fmt::format("damaged-{}.json", number));
        if (!std::filesystem::exists(name))
            return name;
    }
}

} // namespace

SaveStore::SaveStore(const std::filesystem::path& folder)
    : _file(folder / "save.json"), _spare(folder / "save.spare.json")
{
}

bool SaveStore::Load(const std::string& key, const SavedRecord& record)
{
    _damaged.clear();
    if (LoadFrom(_file, key, record))
        return true;
    if (!LoadFrom(_spare, key, record))
        return false;

    Log::Warning("Going back to the last good save");
    Write(_text);
    return true;
}

bool SaveStore::Save(const std::string& key, const SavedRecord& record)
{
    Json document = Json::parse(_text);
    Json& stored = document[key] = Json::object();
    for (const SavedField& field : record)
        std::visit([&](const auto* variable) { stored[field.name] = *variable; }, field.variable);
    return Write(document.dump(2) + '\n');
}

bool SaveStore::LoadFrom(const std::filesystem::path& file, const std::string& key, const SavedRecord& record)
{
    if (std::error_code error; !std::filesystem::exists(file, error) && !error)
        return false;
    try {
        std::string text = ReadFile(file);
        const Json document = Json::parse(text, RefuseDeepNesting);
        if (!document.is_object())
            throw std::runtime_error("it holds no records");
        const bool hasRecord = document.contains(key);
        if (hasRecord)
            ReadRecord(document[key], record);
        _text = std::move(text);
        return hasRecord;
    } catch (const std::exception& error) {
        Log::Error("{} is damaged: {}", file.string(), error.what());
        _damaged.push_back(file);
        return false;
    }
}

void SaveStore::SetDamagedFilesAside()
{
    for (; !_damaged.empty(); _damaged.pop_back()) {
        const std::filesystem::path name = FindUnusedName(_damaged.back());
        std::filesystem::rename(_damaged.back(), name);
        Log::Warning("The damaged file is kept as {}", name.string());
    }
}

bool SaveStore::Write(const std::string& text)
{
    try {
        SetDamagedFilesAside();
        ReplaceFile(_file, text);
        _text = text;
    } catch (const std::system_error& error) {
        Log::Error("The game could not be saved: {}", error.what());
        return false;
    }
    try {
        ReplaceFile(_spare, text);
    } catch (const std::system_error& error) {
        Log::Warning("The spare save could not be written: {}", error.what());
    }
    return true;
}

} // namespace Engine
