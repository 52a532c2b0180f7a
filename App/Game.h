#pragma once

#include "App/GameTypes.h"
#include "Engine/Runtime.h"

namespace App {

/// The engine running Blinkblade, from its loading scene.
class Game : public Engine::Runtime {
public:
    explicit Game(const Engine::RuntimeSettings& settings) : Runtime(settings, AddGameTypes)
    {
        Engine::SceneLoader::Get().LoadNow("Loading");
    }
};

} // namespace App
