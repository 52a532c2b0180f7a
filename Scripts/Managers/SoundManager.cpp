/*
 * Plays sound effects and background music through two audio sources, each ruled by its own
 * setting. The effect calls narrow step by step: a kind becomes a list of clips, a list becomes
 * one random clip, and the last overload decides whether it is heard. Music starts after a short
 * delay and is later paused, resumed or started to match its setting.
 */
#include "Scripts/Managers/SoundManager.h"

#include "Engine/Core/Random.h"
#include "Scripts/Utils/Util.h"

using namespace Engine;

namespace Managers {

void SoundManager::Describe(Schema<SoundManager>& schema)
{
    schema.Field("clickEnterSfx", &SoundManager::clickEnterSfx);
    schema.Field("clickBackSfx", &SoundManager::clickBackSfx);
    schema.Field("sfxAudioSource", &SoundManager::sfxAudioSource).Required();
    schema.Field("musicAudioSource", &SoundManager::musicAudioSource).Required();
    schema.Field("soundData", &SoundManager::soundData).Required();
    schema.Field("setting_SoundEnable", &SoundManager::setting_SoundEnable).Required();
    schema.Field("setting_MusicEnable", &SoundManager::setting_MusicEnable).Required();
    schema.Operation("PlayClickSound", &SoundManager::PlayClickSound);
    schema.Operation("UpdateBgMusic", &SoundManager::UpdateBgMusic);
}

const AudioClip* SoundManager::GetRandomAudioClip(const AudioClips& audioClips)
{
    // The null for an empty list is dropped by the last PlaySfx overload, so callers need no check
    // of their own.
    return audioClips.empty() ? nullptr : Random::Cosmetic().Pick(audioClips);
}

void SoundManager::PlaySfx(Sfx sfx, float volume) const
{
    // With three rows for HeroDead the list holds three clips and one of them is drawn. A kind
    // without rows leaves it empty, and nothing plays.
    AudioClips variants;
    for (const SfxData& row : soundData->sfxData) {
        if (row.sfx == sfx)
            variants.push_back(row.audioClip);
    }
    PlaySfx(variants, volume);
}

void SoundManager::PlaySfx(const AudioClips& audioClips, float volume) const
{
    PlaySfx(*sfxAudioSource, audioClips, volume);
}

void SoundManager::PlaySfx(const AudioClip* audioClip, float volume) const
{
    PlaySfx(*sfxAudioSource, audioClip, volume);
}

void SoundManager::PlaySfx(const AudioSource& audioSource, const AudioClips& audioClips, float volume) const
{
    PlaySfx(audioSource, GetRandomAudioClip(audioClips), volume);
}

void SoundManager::PlaySfx(const AudioSource& audioSource, const AudioClip* audioClip, float volume) const
{
    // All the other overloads end here, so this one test of the setting covers every effect,
    // clicks included. It is read at each call, so a change counts from the next sound on.
    if (audioClip && setting_SoundEnable.Get())
        audioSource.PlayOneShot(*audioClip, volume);
}

void SoundManager::PlayClickSound(bool enter)
{
    PlaySfx(enter ? clickEnterSfx : clickBackSfx, 1);
}

void SoundManager::PlayBgMusic()
{
    // Leaves before the flag is set: music that was off at the start is then begun with Play by
    // UpdateBgMusic, not merely unpaused.
    if (!setting_MusicEnable.Get())
        return;
    musicAudioSource->Play();
    _isPlayBgMusic = true;
}

void SoundManager::UpdateBgMusic()
{
    if (!setting_MusicEnable.Get())
        musicAudioSource->SetPaused(true);
    else if (_isPlayBgMusic)
        musicAudioSource->SetPaused(false);
    else
        musicAudioSource->Play();
}

void SoundManager::OnCreate()
{
    if (!Instance)
        Instance = this;
}

void SoundManager::OnStart()
{
    constexpr float MusicDelay = 1;
    Utils::Util::ActionDelay(
        [self = Ref(this)] {
            if (self)
                self->PlayBgMusic();
        },
        MusicDelay);
}

} // namespace Managers
