#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Fuzz {

/// A data folder that each input starts from empty, with the log silenced: a fuzzer makes millions of runs.
class DataFolder {
public:
    DataFolder()
    {
        Engine::Log::Redirect([](Engine::Log::Level, std::string_view) {});
    }

    const std::filesystem::path& GetPath() const { return _folder.GetPath(); }

    /// Empties the folder and writes the input as one file of it.
    void Reset(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(GetPath()))
            std::filesystem::remove_all(entry.path());
        std::ofstream(GetPath() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

private:
    Engine::TemporaryFolder _folder;
};

/// A broken rule: the fuzzer keeps the input that broke it.
[[noreturn]] inline void Fail(std::string_view what)
{
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

} // namespace Fuzz
