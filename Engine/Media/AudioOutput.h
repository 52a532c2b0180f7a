#pragma once

#include "Engine/Core/Subsystem.h"

namespace Engine {

class AudioClip;

/// One sound while it plays. Zero is none.
using Voice = int;

/// How a clip is played.
enum class Playback {
    Once,
    Loop,
    Music ///< Loops, and is read from the disk as it plays. One at a time.
};

/// Where sound goes. As it stands it is silent, which is what tools and tests need.
class AudioOutput : public Subsystem<AudioOutput> {
public:
    AudioOutput() = default;
    virtual ~AudioOutput() = default;

    /// `volume` runs from 0 to 1.
    virtual Voice Play(const AudioClip&, float /*volume*/, Playback) { return 0; }
    /// These two leave a voice that has ended alone.
    virtual void Stop(Voice) {}
    virtual void SetPaused(Voice, bool /*paused*/) {}
    /// Holds all sound while the application is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

} // namespace Engine
