#pragma once

#include "Engine/Loading/Node.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>

namespace Engine {

/// The files of the content folder. Each is parsed once. May be used from any thread.
class ContentFiles {
public:
    /// Throws a `ContentError` when there is no such folder.
    explicit ContentFiles(std::filesystem::path folder);

    const std::filesystem::path& GetFolder() const { return _folder; }
    /// The names of all files, in order. A YAML file's name has no extension: "Levels/Level1", but "Art/Sky.svg".
    std::vector<std::string> List() const;

    /// For a name that nothing has: the names nearest to it in spelling, up to `most`, nearest first. They are those
    /// of the deepest folder on its path that exists, of the same kind (YAML or the same extension), or the entries
    /// of the catalogue that it would be one of.
    std::vector<std::string> FindNear(const std::string& name, std::size_t most = 8);

    /// The YAML file of that name, if there is one. Throws a `ContentError` when it cannot be parsed.
    std::optional<Node> Find(const std::string& name);
    /// Parses ahead, so that no frame has to. A broken file is left for whoever asks for it.
    void ParseAll(const std::stop_token& stop);

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, std::optional<Node>> _documents;
};

} // namespace Engine
