#include "Engine/Media/VideoPlayer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Schema.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Engine {

/// The first stream of an Ogg file, read as Theora.
class TheoraStream {
public:
    explicit TheoraStream(std::string_view bytes)
    {
        ogg_sync_init(&_file);
        std::ranges::copy(bytes, ogg_sync_buffer(&_file, long(bytes.size())));
        ogg_sync_wrote(&_file, long(bytes.size()));
        th_info_init(&_info);
        th_comment_init(&_comment);
    }
    ~TheoraStream()
    {
        if (_decoder)
            th_decode_free(_decoder);
        th_setup_free(_setup);
        th_comment_clear(&_comment);
        th_info_clear(&_info);
        ogg_stream_clear(&_stream);
        ogg_sync_clear(&_file);
    }
    TheoraStream(const TheoraStream&) = delete;
    TheoraStream& operator=(const TheoraStream&) = delete;

    /// Gives the size of the picture. Throws unless the headers are whole and a frame follows them.
    PixelSize ReadHeaders()
    {
        constexpr int FirstFrame = 0;
        int result = 1;
        while (result > FirstFrame && ReadPacket(_pending))
            result = th_decode_headerin(&_info, &_comment, &_setup, &_pending);
        if (result != FirstFrame || _info.pic_width == 0 || _info.pic_height == 0)
            throw std::runtime_error("it is not Theora video");
        _decoder = th_decode_alloc(&_info, _setup);
        if (!_decoder)
            throw std::runtime_error("its Theora headers cannot be decoded");
        _hasPending = true;
        return {int(_info.pic_width), int(_info.pic_height)};
    }

    /// Seconds that one picture stands.
    double GetFrameTime() const
    {
        constexpr double Fallback = 1.0 / 15;
        return _info.fps_numerator > 0 && _info.fps_denominator > 0
                   ? double(_info.fps_denominator) / double(_info.fps_numerator)
                   : Fallback;
    }

    /// Decodes the next picture over `bitmap`, which it leaves as it was for a picture that repeats the last.
    /// Gives false at the end of the stream, or at a packet that is not Theora.
    bool DecodeInto(Bitmap& bitmap)
    {
        ogg_packet packet;
        if (_hasPending) {
            packet = _pending;
            _hasPending = false;
        } else if (!ReadPacket(packet)) {
            return false;
        }
        const int result = th_decode_packetin(_decoder, &packet, nullptr);
        if (result == TH_DUPFRAME)
            return true;
        if (result != 0)
            return false;
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(_decoder, planes) != 0)
            return false;
        Convert(planes, bitmap);
        return true;
    }

private:
    bool ReadPacket(ogg_packet& packet)
    {
        while (ogg_stream_packetout(&_stream, &packet) != 1) {
            ogg_page page;
            if (ogg_sync_pageout(&_file, &page) != 1)
                return false;
            if (ogg_stream_check(&_stream) != 0)
                ogg_stream_init(&_stream, ogg_page_serialno(&page));
            // Pages of another stream, sound for one, are not ours.
            if (ogg_page_serialno(&page) == _stream.serialno)
                ogg_stream_pagein(&_stream, &page);
        }
        return true;
    }

    /// Studio-range colour of the usual standard definition, to premultiplied opaque pixels from the bottom row up.
    void Convert(const th_ycbcr_buffer planes, Bitmap& bitmap) const
    {
        const int shiftX = _info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int shiftY = _info.pixel_fmt == TH_PF_420 ? 1 : 0;
        const auto width = int(_info.pic_width);
        const auto height = int(_info.pic_height);
        const auto left = int(_info.pic_x);
        const auto top = int(_info.pic_y);
        if (bitmap.GetSize() != PixelSize{width, height})
            bitmap = Bitmap({width, height});

        const auto clamp = [](float value) { return std::uint8_t(std::clamp(value, 0.0f, 255.0f)); };
        for (int row = 0; row < height; ++row) {
            const int y = top + row;
            const unsigned char* luma = planes[0].data + std::ptrdiff_t(y) * planes[0].stride;
            const unsigned char* blue = planes[1].data + std::ptrdiff_t(y >> shiftY) * planes[1].stride;
            const unsigned char* red = planes[2].data + std::ptrdiff_t(y >> shiftY) * planes[2].stride;
            for (int column = 0; column < width; ++column) {
                const int x = left + column;
                const float l = 1.164f * (float(luma[x]) - 16);
                const float cb = float(blue[x >> shiftX]) - 128;
                const float cr = float(red[x >> shiftX]) - 128;
                bitmap.At(column, height - 1 - row) = {clamp(l + 1.596f * cr), clamp(l - 0.392f * cb - 0.813f * cr),
                                                       clamp(l + 2.017f * cb), 255};
            }
        }
    }

    ogg_sync_state _file{};
    ogg_stream_state _stream{};
    th_info _info{};
    th_comment _comment{};
    th_setup_info* _setup = nullptr;
    th_dec_ctx* _decoder = nullptr;
    ogg_packet _pending{}; ///< The first picture, read along with the headers.
    bool _hasPending = false;
};

void VideoPlayer::Describe(Schema<VideoPlayer>& schema)
{
    schema.Field("file", &VideoPlayer::file).Required();
    schema.Field("loop", &VideoPlayer::loop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare()
{
    if (IsPrepared())
        return;
    try {
        std::string bytes = ReadFile(AssetLibrary::Get().GetFiles().GetFolder() / file);
        _size = TheoraStream(bytes).ReadHeaders();
        _bytes = std::move(bytes);
    } catch (const std::runtime_error& error) {
        Log::Warning("The video {} cannot be played: {}", file, error.what());
    }
}

void VideoPlayer::Play()
{
    if (!IsPrepared() || _playing)
        return;
    if (!_stream) {
        _stream = std::make_unique<TheoraStream>(_bytes);
        _stream->ReadHeaders();
        _clock = _nextFrameAt = 0;
        _framesShown = 0;
    }
    _playing = true;
}

void VideoPlayer::Stop()
{
    _playing = false;
    _stream.reset();
    _frame.reset();
}

void VideoPlayer::OnUpdate()
{
    if (!_playing)
        return;
    // A frame that was clamped after a hitch holds the video back with the game.
    _clock += Clock::Get().GetRealDeltaTime();
    // After a long frame only the latest picture is worth converting, but each must still be decoded.
    bool restarted = false;
    while (_playing && _clock >= _nextFrameAt) {
        if (ShowNextFrame()) {
            _nextFrameAt += _stream->GetFrameTime();
            restarted = false;
            continue;
        }
        // A video that fails straight from its start would only fail again.
        if (!loop || _framesShown == 0 || restarted) {
            Stop();
            return;
        }
        _stream = std::make_unique<TheoraStream>(_bytes);
        _stream->ReadHeaders();
        restarted = true;
    }
}

bool VideoPlayer::ShowNextFrame()
{
    Bitmap bitmap = _frame ? _frame->GetBitmap() : Bitmap();
    if (!_stream->DecodeInto(bitmap))
        return false;
    _frame = std::make_unique<VideoFrame>(std::move(bitmap));
    ++_framesShown;
    return true;
}

void VideoImage::Describe(Schema<VideoImage>& schema)
{
    schema.Extends<Graphic>();
    schema.Field("player", &VideoImage::player);
}

void VideoImage::Draw(const Brush& brush)
{
    const VideoFrame* frame = player ? player->GetFrame() : nullptr;
    if (!frame)
        return;
    const Rect& rect = brush.frame.rect;
    const Vec2 picture{frame->GetBitmap().GetSize()};
    const Vec2 fit = rect.GetSize() / picture;
    brush.Fill({frame}, Rect::Around(rect.GetCenter(), picture * std::min(fit.x, fit.y)));
}

} // namespace Engine
