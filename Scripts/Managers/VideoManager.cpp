/*
 * Readies the optional tutorial players at load time for a player on level 2 or below, and hands
 * them out by `Video` value.
 */
#include "Scripts/Managers/VideoManager.h"

using namespace Engine;

namespace Managers {

void VideoManager::Describe(Schema<VideoManager>& schema)
{
    schema.Extends<SingletonBehaviour>();
    schema.Field("videoTut1", &VideoManager::videoTut1);
    schema.Field("videoTut2", &VideoManager::videoTut2);
    schema.Field("game_CurrentLevelId", &VideoManager::game_CurrentLevelId).Required();
    schema.Operation("Load", &VideoManager::Load);
}

void VideoManager::Load()
{
    constexpr int LastTutorialLevel = 2;
    // Level 2 still prepares both players; level 3 returns here and touches neither.
    if (game_CurrentLevelId.Get() > LastTutorialLevel)
        return;
    for (const Ref<VideoPlayer>& player : {videoTut1, videoTut2}) {
        if (!player)
            continue;
        player->GetObject().SetActive(true);
        player->Prepare();
    }
}

VideoPlayer* VideoManager::GetVideoPlayer(Video video) const
{
    switch (video) {
    case Video::Video1: return videoTut1.Get();
    case Video::Video2: return videoTut2.Get();
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    throw ArgumentOutOfRange("video", NameOf(video));
}

} // namespace Managers
