/*
 * Plays clips through SDL_mixer: effects are decoded whole, kept by path and mixed on channels,
 * while music is streamed, one piece at a time. Both kinds draw their voices from one counter, so
 * a voice whose channel has since been reused matches nothing. OpenSoundCard opens the device
 * before it makes a Mixer, whose destructor closes it.
 */
#include "Engine/Media/SoundCard.h"

#include "Engine/Core/Log.h"
#include "Engine/Media/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 512; // 12 ms.
constexpr int Channels = 32;

template <class Sound>
Sound* WarnIfUnreadable(Sound* sound, const AudioClip& clip)
{
    if (!sound)
        Log::Warning("{} cannot be played: {}", clip.GetFile().string(), Mix_GetError());
    return sound;
}

class Mixer final : public AudioOutput {
public:
    Mixer() { Mix_AllocateChannels(Channels); }
    ~Mixer() override
    {
        // Music and chunks must be freed while the mixer is open. Left to the members' own
        // destructors, that would come after Mix_CloseAudio.
        _music.reset();
        _decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume, Playback playback) override
    {
        // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
        const int level = int(volume * MIX_MAX_VOLUME);
        return playback == Playback::Music ? PlayMusic(clip, level) : PlayEffect(clip, level, playback);
    }

    void Stop(Voice voice) override
    {
        // A loop that is cut off in mid-wave clicks.
        constexpr int FadeMilliseconds = 30;
        if (const int channel = FindChannel(voice); channel >= 0)
            Mix_FadeOutChannel(channel, FadeMilliseconds);
        else if (voice == _musicVoice)
            Mix_HaltMusic();
    }

    void SetPaused(Voice voice, bool paused) override
    {
        if (const int channel = FindChannel(voice); channel >= 0) {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        } else if (voice == _musicVoice) {
            _musicPaused = paused;
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
    }

    void SetSuspended(bool suspended) override
    {
        suspended ? Mix_Pause(-1) : Mix_Resume(-1);
        // Music that was paused by its voice stays paused when the application comes back.
        suspended || _musicPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Voice PlayMusic(const AudioClip& clip, int level)
    {
        // The new file is loaded before the old music is freed, and freeing music halts it. If
        // loading fails, the voice becomes 0 and nothing plays.
        _music.reset(WarnIfUnreadable(Mix_LoadMUS(clip.GetFile().c_str()), clip));
        _musicPaused = false;
        Mix_VolumeMusic(level);
        return _musicVoice = _music && Mix_PlayMusic(_music.get(), -1) == 0 ? ++_lastVoice : 0;
    }

    Voice PlayEffect(const AudioClip& clip, int level, Playback playback)
    {
        Mix_Chunk* chunk = Decode(clip);
        // Gives -1 when all channels are busy. The new effect is then dropped, and none that is
        // playing is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0)
            return 0;
        // A channel keeps its volume from one sound to the next, so it is set for each.
        Mix_Volume(channel, level);
        Mix_PlayChannel(channel, chunk, playback == Playback::Loop ? -1 : 0);
        return _voices[channel] = ++_lastVoice;
    }

    Mix_Chunk* Decode(const AudioClip& clip)
    {
        // A clip that cannot be read keeps its null entry, so it is warned about once and not
        // loaded again. Chunks stay until the mixer goes, as channels play straight from them.
        const auto [entry, isNew] = _decoded.try_emplace(clip.GetFile(), nullptr, Mix_FreeChunk);
        if (isNew)
            entry->second.reset(WarnIfUnreadable(Mix_LoadWAV(clip.GetFile().c_str()), clip));
        return entry->second.get();
    }

    int FindChannel(Voice voice) const
    {
        // Unused channels hold 0, so voice 0 would match one of them and has to be ruled out. If
        // voice 5 had channel 2 and voice 9 has it now, 5 gives -1.
        const auto* found = std::ranges::find(_voices, voice);
        return voice == 0 || found == _voices.end() ? -1 : int(found - _voices.begin());
    }

    std::map<std::filesystem::path, Chunk> _decoded;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::array<Voice, Channels> _voices{}; ///< The last voice that each channel was given.
    Voice _musicVoice = 0;
    Voice _lastVoice = 0;
    bool _musicPaused = false;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSoundCard()
{
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0)
        return std::make_unique<Mixer>();
    Log::Warning("There is no sound card, so the game is silent: {}", Mix_GetError());
    return std::make_unique<AudioOutput>();
}

} // namespace Engine
