/*
 * Finds and parses YAML files below one root folder and keeps the results under the names that
 * were asked for. `Find` looks in the map first, parses on a miss and stores the outcome, even
 * when it is that no such file exists. `ParseAll` runs `Find` over the output of `List` to fill
 * the map early, and `FindNear` uses both to suggest names. The mutex guards only the map; reading
 * and parsing go on outside it.
 */
#include "Engine/Loading/ContentFiles.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* YamlExtension = ".yaml";

std::optional<Node> ParseFile(const std::filesystem::path& path)
{
    try {
        if (!std::filesystem::exists(path))
            return std::nullopt;
        return Node::Parse(ReadFile(path), path.string());
    } catch (const std::system_error& error) {
        // Turned into a `ContentError`, so that `ParseAll` skips an unreadable file just as it
        // skips a broken one.
        throw ContentError(error.what());
    }
}

/// How many letters must change, go or come to make one text of the other.
std::size_t Distance(std::string_view from, std::string_view to)
{
    // Before round i, `row[j]` is the cost of turning the first i - 1 letters of `from` into the
    // first j of `to`. It starts with no letters, where j must be added.
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            // The cheapest of dropping a letter, adding one, or keeping or changing one: "Gate" to
            // "Gale" costs 1.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

ContentFiles::ContentFiles(std::filesystem::path folder) : _folder(std::move(folder))
{
    if (!std::filesystem::is_directory(_folder))
        throw ContentError(fmt::format("{}: expected the folder of the game's content", _folder.string()));
}

std::vector<std::string> ContentFiles::List() const
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             _folder, std::filesystem::directory_options::skip_permission_denied, ignored)) {
        if (!entry.is_regular_file(ignored))
            continue;
        std::filesystem::path name = entry.path().lexically_relative(_folder);
        names.push_back((name.extension() == YamlExtension ? name.replace_extension() : name).generic_string());
    }
    // The file system gives entries in no particular order.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> ContentFiles::FindNear(const std::string& name, std::size_t most)
{
    const std::filesystem::path asked(name);
    std::vector<std::string> names;
    // For "Art/Star" this looks for a catalogue named "Art", whose keys are then the candidates.
    if (const std::optional<Node> catalogue = Find(asked.parent_path().generic_string());
        catalogue && catalogue->IsMap() && catalogue->Find("assets")) {
        for (const Node::Entry& entry : catalogue->Find("assets")->AsMap())
            names.push_back(asked.parent_path().generic_string() + '/' + entry.key.AsText());
    } else {
        std::filesystem::path folder = asked.parent_path();
        std::error_code ignored;
        // Climbs until a folder exists. If none does, the prefix is empty and the whole content is
        // searched.
        while (!folder.empty() && !std::filesystem::is_directory(_folder / folder, ignored))
            folder = folder.parent_path();
        const std::string prefix = folder.empty() ? "" : folder.generic_string() + '/';
        for (const std::string& each : List()) {
            if (each.starts_with(prefix) && std::filesystem::path(each).extension() == asked.extension())
                names.push_back(each);
        }
    }
    // Names at an equal distance keep the order in which they were gathered.
    std::ranges::stable_sort(names, {}, [&](const std::string& each) { return Distance(each, name); });
    names.resize(std::min(names.size(), most));
    return names;
}

std::optional<Node> ContentFiles::Find(const std::string& name)
{
    {
        const std::scoped_lock lock(_mutex);
        if (const auto entry = _documents.find(name); entry != _documents.end())
            return entry->second;
    }
    std::optional<Node> document = ParseFile(_folder / (name + YamlExtension));
    const std::scoped_lock lock(_mutex);
    // If another thread stored the same name in the meantime, `emplace` keeps that entry and both
    // callers get it. When parsing throws, nothing is stored, so the next call tries again.
    return _documents.emplace(name, std::move(document)).first->second;
}

void ContentFiles::ParseAll(const std::stop_token& stop)
{
    for (const std::string& name : List()) {
        if (stop.stop_requested())
            return;
        try {
            Find(name);
        } catch (const ContentError&) {
            continue;
        }
    }
}

} // namespace Engine
