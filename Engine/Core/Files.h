#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Throws `std::system_error` when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a power cut leaves either its old text or the new one.
/// Throws `std::system_error` when it cannot, with the old text still in place.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// A new, empty folder that is removed again with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
