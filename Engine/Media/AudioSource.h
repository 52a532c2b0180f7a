#pragma once

#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a clip of its own, which stops when it goes off, and any number of others on top of that.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts its own clip from the beginning.
    void Play();
    void Stop();
    void SetPaused(bool paused);
    /// Plays `other` once, to its end, whatever else is playing.
    void PlayOneShot(const AudioClip& other, float otherVolume) const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioClip* clip = nullptr;
    float volume = 1;
    Playback playback = Playback::Once;
    bool playOnEnable = false;
    Voice _voice = 0;
};

} // namespace Engine
