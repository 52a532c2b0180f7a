#pragma once

#include "Engine/Media/VideoPlayer.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/SingletonBehaviour.h"

/// The tutorial videos.
enum class Video { Video1, Video2 };

namespace Managers {

/// Gets the tutorial videos ready while the game loads, for a player who has the tutorials still ahead.
class VideoManager final : public SingletonBehaviour<VideoManager> {
public:
    static void Describe(Engine::Schema<VideoManager>& schema);

    /// After the saved record has been loaded.
    void Load();
    /// Null when the scene has none for it. Throws `ArgumentOutOfRange` for a value that is no `Video`.
    Engine::VideoPlayer* GetVideoPlayer(Video video) const;

private:
    Engine::Ref<Engine::VideoPlayer> videoTut1;
    Engine::Ref<Engine::VideoPlayer> videoTut2;
    Engine::IntReference game_CurrentLevelId;
};

} // namespace Managers
