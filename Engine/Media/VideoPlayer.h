#pragma once

#include "Engine/Graphics/TextureSource.h"
#include "Engine/Ui/Graphic.h"

#include <memory>

namespace Engine {

class TheoraStream;

/// One decoded picture of a video. Each new picture is a new source, so that the renderer uploads it afresh.
class VideoFrame final : public TextureSource {
public:
    explicit VideoFrame(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    Bitmap Rasterise(float) const override { return _bitmap; }
    const Bitmap& GetBitmap() const { return _bitmap; }

private:
    Bitmap _bitmap;
};

/// Plays an Ogg Theora video, in real time so that slow motion does not stretch it.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Reads the video into memory and checks its headers, so that it can start without delay.
    /// A video that is missing or unreadable logs a warning and stays unprepared.
    void Prepare();
    bool IsPrepared() const { return !_bytes.empty(); }
    /// Zero until it is prepared.
    PixelSize GetSize() const { return _size; }

    /// From the first picture, or on from where it is if it is playing already. Unprepared it does nothing.
    void Play();
    /// Back to the start, showing nothing.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// What is to be shown now, or null before the first picture and after `Stop`.
    const VideoFrame* GetFrame() const { return _frame.get(); }
    /// The pictures decoded since `Play`, which tells that it moves.
    int GetFramesShown() const { return _framesShown; }

private:
    void OnUpdate() override;
    void OnDisable() override { _playing = false; }
    /// Gives false at the end of the video, or at a packet that cannot be read.
    bool ShowNextFrame();

    std::string file; ///< Relative to the content folder.
    bool loop = true;

    std::string _bytes;
    PixelSize _size{0};
    std::unique_ptr<TheoraStream> _stream;
    std::unique_ptr<VideoFrame> _frame;
    double _clock = 0;       ///< Seconds played.
    double _nextFrameAt = 0; ///< When the next picture is due.
    int _framesShown = 0;
    bool _playing = false;
};

/// Shows what a video player is showing, as large as fits its rectangle without stretching.
class VideoImage final : public Graphic {
public:
    static void Describe(Schema<VideoImage>& schema);

    void Draw(const Brush& brush) override;

    Ref<VideoPlayer> player; ///< Content may name one, or code may hand it over.
};

} // namespace Engine
