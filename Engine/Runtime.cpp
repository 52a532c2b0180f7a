#include "Engine/Runtime.h"

#include "Engine/Animation/AimSolver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LookAtSolver.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/EngineTypes.h"
#include "Engine/Graphics/FollowCamera.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Ui/EventSystem.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

template <class T>
void RunAll(void (T::*step)())
{
    T::ForEach([step](T& each) { (each.*step)(); });
}

} // namespace

Runtime::Runtime(const RuntimeSettings& settings, const std::function<void(TypeRegistry&)>& addTypes)
    : _random(settings.seed), _preferences(settings.dataFolder), _saves(settings.dataFolder), _typeface(settings.font),
      _assets(settings.contentFolder)
{
#if defined(__GLIBC__)
    // Pictures are drawn in blocks of many megabytes that live a moment. Past the first of those the C library would
    // keep blocks that size for reuse, and what a map's pictures took would never be given back.
    constexpr int LargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
    AddEngineTypes(_types);
    addTypes(_types);
    _assets.Load<LayerTable>("Layers");
}

void Runtime::RunFrame(float elapsed)
{
    _clock.BeginFrame(elapsed);
    _input.BeginFrame();
    _mainThread.RunPosted();
    _scenes.Update();

    _world.RunStarts();
    _physics.Update();
    RunAll(&EventSystem::Dispatch);
    _world.RunUpdates();
    _scheduler.Update();
    _tweens.Update();
    // What this frame has made starts now, so that it is never drawn half ready.
    _world.RunStarts();

    RunAll(&Animator::Advance);
    RunAll(&LookAtSolver::Solve);
    RunAll(&AimSolver::Solve);
    RunAll(&SpringBone::Advance);
    _world.RunLateUpdates();
    RunAll(&CameraDirector::Advance);
    _world.DestroyDoomed();
}

void Runtime::NotifyPause(bool paused)
{
    AudioOutput::Get().SetSuspended(paused);
    _world.NotifyPause(paused);
}

} // namespace Engine
