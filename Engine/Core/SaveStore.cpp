#include "Engine/Core/SaveStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PlayerJson.h"

#include <fmt/format.h>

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

/// Every field must be there: the game writes them all, so one that is missing means that the file was not its own.
void CheckRecord(const Json& stored, const SavedRecord& record)
{
    if (!stored.is_object())
        throw std::runtime_error("the record has no fields");
    for (const SavedField& field : record) {
        if (!stored.contains(field.name))
            throw std::runtime_error(fmt::format("the record has no \"{}\"", field.name));
        if (!Fits(stored[field.name], field))
            throw std::runtime_error(fmt::format("\"{}\" has an impossible value", field.name));
    }
}

void ReadRecord(const Json& stored, const SavedRecord& record)
{
    CheckRecord(stored, record);
    for (const SavedField& field : record)
        std::visit([&](auto* variable) { stored[field.name].get_to(*variable); }, field.variable);
}

std::filesystem::path FindUnusedName(const std::filesystem::path& file)
{
    for (int number = 1;; ++number) {
        auto name = std::filesystem::path(file).replace_extension(fmt::format("damaged-{}.json", number));
        // Not even a link that leads nowhere is replaced.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name)))
            return name;
    }
}

} // namespace

SaveStore::SaveStore(const std::filesystem::path& folder)
    : _file(folder / "save.json"), _spare(folder / "save.spare.json")
{
    ClearDraft(_file);
    ClearDraft(_spare);
}

bool SaveStore::Load(const std::string& key, const SavedRecord& record)
{
    _damaged.clear();
    _unreadable.clear();
    std::string why;
    const Reading main = LoadFrom(_file, key, record, why);
    if (main == Reading::Good)
        return true;
    std::string whySpare;
    const Reading spare = LoadFrom(_spare, key, record, whySpare);
    if (main == Reading::Missing && spare == Reading::Missing)
        return false;

    // One line says what was found, what the game does, and where the damaged files went.
    const auto describe = [](const std::filesystem::path& file, Reading reading, const std::string& reason) {
        if (reading == Reading::Missing)
            return fmt::format("{} is missing", file.string());
        return fmt::format("{} {} ({})", file.string(),
                           reading == Reading::Unreadable ? "cannot be read" : "is damaged", reason);
    };
    std::string line = describe(_file, main, why);
    if (spare == Reading::Good)
        line += ", so the game goes on from its spare";
    else if (spare == Reading::Missing)
        line += " and there is no spare, so a new game starts";
    else if (main == Reading::Damaged && spare == Reading::Damaged)
        line += fmt::format(" and so is its spare ({}), so a new game starts", whySpare);
    else
        line += fmt::format(" and its spare {} ({}), so a new game starts",
                            spare == Reading::Unreadable ? "cannot be read" : "is damaged", whySpare);

    if (spare != Reading::Good && (main == Reading::Unreadable || spare == Reading::Unreadable)) {
        // Its permissions, say, may have changed since the last start: the progress may well be whole in it, and the
        // next start that can read it goes on from there.
        _damaged.clear();
        _unreadable = (main == Reading::Unreadable ? _file : _spare).string();
        Log::Error("{}; nothing is saved until it can be read", line);
        return false;
    }
    try {
        if (const std::vector<std::string> kept = SetDamagedFilesAside(); !kept.empty())
            line += fmt::format("; {} kept as {}", kept.size() == 1 ? "the damaged file is" : "the damaged files are",
                                fmt::join(kept, " and "));
    } catch (const std::exception& error) {
        line += fmt::format("; nothing is saved until the damaged files can be kept aside: {}", error.what());
    }
    const bool damaged = main != Reading::Missing || spare != Reading::Good;
    Log::Write(damaged ? Log::Level::Error : Log::Level::Warning, line);

    if (spare != Reading::Good)
        return false;
    Write(_text);
    return true;
}

bool SaveStore::Save(const std::string& key, const SavedRecord& record)
{
    Json document = Json::parse(_text);
    Json& stored = document[key];
    // A later version of the game may keep more in the record, and an earlier one must not take that from it.
    if (!stored.is_object())
        stored = Json::object();
    for (const SavedField& field : record)
        std::visit([&](const auto* variable) { stored[field.name] = *variable; }, field.variable);
    std::string text;
    try {
        // Over the last good save, a record that the next start would refuse costs the player everything.
        CheckRecord(stored, record);
        text = DumpPlayerJson(document);
    } catch (const std::runtime_error& error) {
        Log::Error("The game could not be saved: {}", error.what());
        return false;
    }
    return Write(text);
}

SaveStore::Reading SaveStore::LoadFrom(const std::filesystem::path& file, const std::string& key,
                                       const SavedRecord& record, std::string& why)
{
    try {
        std::optional<std::string> text = ReadPlayerFile(file);
        if (!text)
            return Reading::Missing;
        const Json document = ParsePlayerJson(*text);
        if (!document.is_object())
            throw std::runtime_error("it holds no records");
        if (!document.contains(key))
            throw std::runtime_error(fmt::format("it holds no record \"{}\"", key));
        ReadRecord(document[key], record);
        _text = std::move(*text);
        return Reading::Good;
    } catch (const std::system_error& error) {
        // The system refused, and what the file holds is unknown. With a good spare it is kept aside all the same.
        why = error.what();
        _damaged.push_back(file);
        return Reading::Unreadable;
    } catch (const std::exception& error) {
        why = error.what();
        _damaged.push_back(file);
        return Reading::Damaged;
    }
}

std::vector<std::string> SaveStore::SetDamagedFilesAside()
{
    std::vector<std::string> names;
    // Whatever stands there is moved, a link or a pipe as it is: nothing of the player's is removed.
    for (; !_damaged.empty(); _damaged.erase(_damaged.begin())) {
        const std::filesystem::path name = FindUnusedName(_damaged.front());
        std::filesystem::rename(_damaged.front(), name);
        names.push_back(name.filename().string());
    }
    return names;
}

bool SaveStore::Write(const std::string& text)
{
    if (!_unreadable.empty()) {
        Log::Error("The game could not be saved: {} could not be read at the start, and may hold the progress",
                   _unreadable);
        return false;
    }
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
