/*
 * Keeps one voice for the source's own clip. One-shots go to the output without their voice being
 * kept, so Stop and SetPaused do not reach them.
 */
#include "Engine/Media/AudioSource.h"

#include "Engine/Loading/Schema.h"

namespace Engine {

void AudioSource::Describe(Schema<AudioSource>& schema)
{
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume).AtLeast(0).AtMost(1);
    schema.Field("playback", &AudioSource::playback);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::Play()
{
    // Without this the old voice would be overwritten and could no longer be stopped.
    Stop();
    if (clip && IsActive())
        _voice = AudioOutput::Get().Play(*clip, volume, playback);
}

void AudioSource::Stop()
{
    // Clearing the voice makes a second Stop do nothing.
    if (_voice != 0)
        AudioOutput::Get().Stop(std::exchange(_voice, 0));
}

void AudioSource::SetPaused(bool paused)
{
    if (_voice != 0)
        AudioOutput::Get().SetPaused(_voice, paused);
}

void AudioSource::PlayOneShot(const AudioClip& other, float otherVolume) const
{
    AudioOutput::Get().Play(other, volume * otherVolume, Playback::Once);
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

} // namespace Engine
