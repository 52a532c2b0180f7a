#pragma once

#include "Engine/Media/AudioSource.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Managers/SoundData.h"

namespace Managers {

/// Plays the music and every sound effect, as far as the settings allow at that moment.
class SoundManager final : public Engine::Component {
public:
    static inline Engine::Ref<SoundManager> Instance; ///< The first one made.

    static void Describe(Engine::Schema<SoundManager>& schema);

    /// Null when there is none to draw from.
    static const Engine::AudioClip* GetRandomAudioClip(const Engine::AudioClips& audioClips);

    /// Of several clips one is drawn at random. With none, nothing plays.
    void PlaySfx(Sfx sfx, float volume) const;
    void PlaySfx(const Engine::AudioClips& audioClips, float volume) const;
    void PlaySfx(const Engine::AudioClip* audioClip, float volume) const;
    void PlaySfx(const Engine::AudioSource& audioSource, const Engine::AudioClips& audioClips, float volume) const;
    void PlaySfx(const Engine::AudioSource& audioSource, const Engine::AudioClip* audioClip, float volume) const;
    /// The click of a control that leads on, or of one that leads back.
    void PlayClickSound(bool enter);

    /// Starts the music, if its setting is on.
    void PlayBgMusic();
    /// Brings the music into line with its setting.
    void UpdateBgMusic();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::AudioClips clickEnterSfx;
    Engine::AudioClips clickBackSfx;
    Engine::Ref<Engine::AudioSource> sfxAudioSource;
    Engine::Ref<Engine::AudioSource> musicAudioSource;
    SoundData* soundData = nullptr;
    Engine::BoolReference setting_SoundEnable;
    Engine::BoolReference setting_MusicEnable;

    bool _isPlayBgMusic = false;
};

} // namespace Managers
