#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace Utils {

/// Shows the effect and plays it from its start. An effect that content leaves out is simply not seen.
inline void PlayEffect(const Engine::Ref<Engine::ParticleSystem>& effect)
{
    if (!effect)
        return;
    effect->GetObject().SetActive(true);
    effect->Play();
}

} // namespace Utils
