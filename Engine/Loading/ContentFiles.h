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
