#pragma once

#include "Engine/Loading/Asset.h"

#include <filesystem>
#include <vector>

namespace Engine {

/// An Ogg Vorbis file. It is decoded by whatever plays it.
class AudioClip final : public Asset {
public:
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& GetFile() const { return _file; }

private:
    std::filesystem::path _file;
};

using AudioClips = std::vector<AudioClip*>;

} // namespace Engine
