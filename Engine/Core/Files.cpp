#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

/// An open file whose every failure is an exception that names it.
class File {
public:
    File(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        Check(_descriptor);
    }
    ~File()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    File(File&& other) noexcept : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File& operator=(File&&) = delete;

    /// Up to the end, or throws once there is more than `limit`.
    std::string ReadAll(std::uintmax_t limit = std::string().max_size()) const
    {
        std::string text;
        std::array<char, 16384> block;
        while (const std::size_t count = Check(read(_descriptor, block.data(), block.size()))) {
            text.append(block.data(), count);
            if (text.size() > limit)
                throw std::runtime_error(TooLarge());
        }
        return text;
    }

    /// At most `count` bytes from `offset` on.
    std::string ReadAt(std::uintmax_t offset, std::uintmax_t count) const
    {
        std::string text(count, '\0');
        std::size_t done = 0;
        while (done < text.size()) {
            const std::size_t read =
                Check(pread(_descriptor, text.data() + done, text.size() - done, off_t(offset + done)));
            if (read == 0)
                break;
            done += read;
        }
        text.resize(done);
        return text;
    }

    void WriteAll(std::string_view text) const
    {
        while (!text.empty()) {
            const std::size_t written = Check(write(_descriptor, text.data(), text.size()));
            if (written == 0)
                throw std::system_error(ENOSPC, std::generic_category(), _path.string());
            text.remove_prefix(written);
        }
    }

    void Flush() const { Check(fsync(_descriptor)); }
    void Truncate(std::uintmax_t size) const { Check(ftruncate(_descriptor, off_t(size))); }

    struct stat Status() const
    {
        struct stat status {};
        Check(fstat(_descriptor, &status));
        return status;
    }

    static std::string TooLarge() { return fmt::format("it is larger than {} KiB", PlayerFileLimit / 1024); }

private:
    std::size_t Check(ssize_t result) const
    {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), _path.string());
        return std::size_t(result);
    }

    std::filesystem::path _path;
    int _descriptor;
};

/// Refuses anything but an ordinary file, saying what it is instead.
void ExpectOrdinary(mode_t mode)
{
    if (S_ISREG(mode))
        return;
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISLNK(mode)                  ? "a link"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "a socket";
    throw std::runtime_error(fmt::format("it is {}, not a file", kind));
}

/// What stands at `path` without following a link, or nothing when there is nothing.
std::optional<mode_t> FindKind(const std::filesystem::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0)
        return status.st_mode;
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// Opens an ordinary file of the player's folder. Anything else is refused before it is opened, since opening some
/// devices does something; and again once open, in case it was swapped in between.
std::optional<File> OpenPlayerFile(const std::filesystem::path& path, int flags)
{
    const std::optional<mode_t> kind = FindKind(path);
    if (!kind && !(flags & O_CREAT))
        return std::nullopt;
    if (kind)
        ExpectOrdinary(*kind);
    File file(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    ExpectOrdinary(file.Status().st_mode);
    return file;
}

std::filesystem::path DraftOf(const std::filesystem::path& path)
{
    return path.string() + ".new";
}

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    return File(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadPlayerFile(const std::filesystem::path& path)
{
    const std::optional<File> file = OpenPlayerFile(path, O_RDONLY);
    if (!file)
        return std::nullopt;
    if (std::uintmax_t(file->Status().st_size) > PlayerFileLimit)
        throw std::runtime_error(File::TooLarge());
    return file->ReadAll(PlayerFileLimit);
}

std::optional<std::string> ReadPlayerFileEnd(const std::filesystem::path& path, std::uintmax_t count)
{
    const std::optional<File> file = OpenPlayerFile(path, O_RDONLY);
    if (!file)
        return std::nullopt;
    const auto size = std::uintmax_t(file->Status().st_size);
    const std::uintmax_t start = size > count ? size - count : 0;
    return file->ReadAt(start, size - start);
}

void AppendToFile(const std::filesystem::path& path, std::string_view text)
{
    const std::optional<File> file = OpenPlayerFile(path, O_WRONLY | O_APPEND | O_CREAT);
    const auto size = std::uintmax_t(file->Status().st_size);
    try {
        file->WriteAll(text);
    } catch (const std::system_error&) {
        // What did fit would run into whatever comes next.
        file->Truncate(size);
        throw;
    }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path draft = DraftOf(path);
    std::filesystem::create_directories(folder);
    // A draft left there may be a link to anywhere.
    ClearDraft(path);
    try {
        const File file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.WriteAll(text);
        file.Flush();
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is an entry of the folder, and reaches the disk only with it. A folder that may be written but not
    // read cannot be opened to flush it; the file is in its place all the same.
    try {
        File(folder, O_RDONLY | O_DIRECTORY).Flush();
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::permission_denied)
            throw;
    }
}

void ClearDraft(const std::filesystem::path& path)
{
    // A link goes, not what it points to.
    unlink(DraftOf(path).c_str());
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "game-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
