#include "Engine/Media/VideoPlayer.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/Schema.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Engine {
namespace {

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
        for (ogg_packet packet; result > FirstFrame && ReadPacket(packet);)
            result = th_decode_headerin(&_info, &_comment, &_setup, &packet);
        if (result != FirstFrame)
            throw std::runtime_error("it is not Theora video");
        return {_info.pic_width, _info.pic_height};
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
            ogg_stream_pagein(&_stream, &page);
        }
        return true;
    }

    ogg_sync_state _file{};
    ogg_stream_state _stream{};
    th_info _info{};
    th_comment _comment{};
    th_setup_info* _setup = nullptr;
};

} // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& schema)
{
    schema.Field("file", &VideoPlayer::file).Required();
}

void VideoPlayer::Prepare()
{
    try {
        std::string bytes = ReadFile(AssetLibrary::Get().GetFiles().GetFolder() / file);
        _size = TheoraStream(bytes).ReadHeaders();
        _bytes = std::move(bytes);
    } catch (const std::runtime_error& error) {
        Log::Warning("The video {} cannot be played: {}", file, error.what());
    }
}

} // namespace Engine
