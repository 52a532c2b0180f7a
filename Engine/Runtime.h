#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SaveStore.h"
#include "Engine/Graphics/GroundShadow.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Loading/SceneLoader.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Timing/Scheduler.h"
#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Typeface.h"

namespace Engine {

struct RuntimeSettings {
    std::filesystem::path contentFolder; ///< Its "Layers" is the `LayerTable`.
    std::filesystem::path dataFolder;
    std::filesystem::path font;
    std::uint64_t seed = 0;
};

/// One run of the engine: its subsystems, and the order of a frame. It never draws.
/// A `Device` and an `AudioOutput` must exist for as long as it does.
class Runtime {
public:
    /// `addTypes` adds the game's own types to the engine's. The world starts empty.
    Runtime(const RuntimeSettings& settings, const std::function<void(TypeRegistry&)>& addTypes);

    /// `elapsed` is the real time since the last frame, in seconds.
    void RunFrame(float elapsed);
    /// The application goes into the background, or comes back.
    void NotifyPause(bool paused);

private:
    // The world comes last, so that its components still find all the rest when they are destroyed.
    Clock _clock;
    Random _random;
    Input _input;
    MainThread _mainThread;
    Preferences _preferences;
    SaveStore _saves;
    Typeface _typeface;
    ShadowSettings _shadows;
    TypeRegistry _types;
    AssetLibrary _assets;
    SceneLoader _scenes;
    Scheduler _scheduler;
    Tweens _tweens;
    Physics _physics;
    World _world;
};

} // namespace Engine
