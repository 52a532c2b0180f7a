#pragma once

#include "Engine/Media/AudioOutput.h"

#include <memory>

namespace Engine {

/// The machine's sound card. Where there is none it logs a warning and gives a silent output.
std::unique_ptr<AudioOutput> OpenSoundCard();

} // namespace Engine
