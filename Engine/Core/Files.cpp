#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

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
    ~File() { close(_descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll() const
    {
        std::string text;
        std::array<char, 16384> block;
        while (const std::size_t count = Check(read(_descriptor, block.data(), block.size())))
            text.append(block.data(), count);
        return text;
    }

    void WriteAll(std::string_view text) const
    {
        while (!text.empty())
            text.remove_prefix(Check(write(_descriptor, text.data(), text.size())));
    }

    void Flush() const { Check(fsync(_descriptor)); }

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

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    return File(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path draft = path.string() + ".new";
    std::filesystem::create_directories(folder);
    try {
        const File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(text);
        file.Flush();
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is an entry of the folder, and reaches the disk only with it.
    File(folder, O_RDONLY | O_DIRECTORY).Flush();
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
