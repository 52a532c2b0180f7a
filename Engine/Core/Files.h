#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The most that is read of a file in the player's folder: the save, the preferences and the remote configuration are
/// a few kilobytes at most.
constexpr std::uintmax_t PlayerFileLimit = std::uintmax_t{1} << 20;

/// Throws `std::system_error` when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Reads a file of the player's folder, or gives nothing when there is none. Only an ordinary file of at most
/// `PlayerFileLimit` is read, never through a link, and never waiting: a pipe, a device, a folder, a link or a larger
/// file throws `std::runtime_error` saying which it is.
std::optional<std::string> ReadPlayerFile(const std::filesystem::path& path);

/// Its last `count` bytes, or all of it when it is shorter, on the same terms but at any size.
std::optional<std::string> ReadPlayerFileEnd(const std::filesystem::path& path, std::uintmax_t count);

/// Adds `text` at the end of an ordinary file, made when there is none, and never through a link. All of it, or on a
/// full disk none of it: the file is left as it was, and it throws.
void AppendToFile(const std::filesystem::path& path, std::string_view text);

/// Replaces a file so that a crash or a power cut leaves either its old text or the new one. The draft is always a
/// new file of its own, so the result is never a link. Throws `std::system_error` when it cannot, with the old text
/// still in place.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// Removes the draft of `ReplaceFile` that a kill in the middle of one leaves beside the file.
void ClearDraft(const std::filesystem::path& path);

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
