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
        throw ContentError(error.what());
    }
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
    std::ranges::sort(names);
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
