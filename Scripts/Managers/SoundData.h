#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Media/AudioClip.h"

/// The sounds that are asked for by kind.
enum class Sfx {
    QuibbonDead = 1,
    HeroDead = 2,
    EnemyDead = 3,
    ShieldBlock = 4,
    FirstBlood = 6,
    DoubleKill = 7,
    TripleKill = 8,
    QuadraKill = 9,
    PentaKill = 10,
    LegendaryKill = 11,
    Win = 12,
    Lose = 13,
    Start = 14,
    Buy = 15,
    SlideChoose = 16
};

namespace Managers {

/// One clip for a kind of sound. Rows of the same kind are its variants.
struct SfxData {
    static void Describe(Engine::Schema<SfxData>& schema)
    {
        schema.Field("sfx", &SfxData::sfx).Required();
        schema.Field("audioClip", &SfxData::audioClip).Required();
    }

    Sfx sfx{};
    Engine::AudioClip* audioClip = nullptr;
};

/// The clips for each kind of sound.
class SoundData final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<SoundData>& schema) { schema.Field("sfxData", &SoundData::sfxData); }

    std::vector<SfxData> sfxData;
};

} // namespace Managers
