/*
 * Checks when a clip is constructed that its file begins as Ogg Vorbis, and keeps only the path.
 */
#include "Engine/Media/AudioClip.h"

#include "Engine/Loading/Node.h"

#include <fmt/core.h>

#include <fstream>

namespace Engine {

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file))
{
    constexpr std::size_t FirstPageSize = 58;
    std::string page(FirstPageSize, '\0');
    // A missing file leaves the page all zeros, which fails the test below.
    std::ifstream(_file, std::ios::binary).read(page.data(), FirstPageSize);
    if (!page.starts_with("OggS") || page.find("vorbis") == std::string::npos)
        throw ContentError(fmt::format("{}: expected Ogg Vorbis sound", _file.string()));
}

} // namespace Engine
