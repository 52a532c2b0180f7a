#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Holds an Ogg Theora video.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    /// Reads the video into memory and checks its headers, so that it can start without delay.
    /// A video that is missing or unreadable logs a warning and stays unprepared.
    void Prepare();
    bool IsPrepared() const { return !_bytes.empty(); }
    /// Zero until it is prepared.
    PixelSize GetSize() const { return _size; }

private:
    std::string file; ///< Relative to the content folder.
    std::string _bytes;
    PixelSize _size{0};
};

} // namespace Engine
