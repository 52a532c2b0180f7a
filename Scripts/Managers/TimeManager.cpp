#include "Scripts/Managers/TimeManager.h"

#include "Engine/Core/Clock.h"
#include "Scripts/AimController.h"

using namespace Engine;

namespace Managers {

void TimeManager::EnableSlowMotion(bool strict)
{
    if (_smoothSlowMotion)
        return;
    if (strict)
        CancelBurst();
    SetTimeScale(SlowFactor);
}

void TimeManager::DisableSlowMotion(bool strict)
{
    if (strict)
        CancelBurst();
    if (!_smoothSlowMotion)
        SetTimeScale(DefaultTimeScale);
}

Task TimeManager::SlowMotionWhenCharacterDead()
{
    CancelBurst();
    _smoothSlowMotion = true;
    SetTimeScale(SlowFactor);
    co_await Seconds(GetTime(SlowLength)).Unless(_tokenSource.GetToken());

    _smoothSlowMotion = false;
    // An aim that is held keeps time slow until its release.
    if (!AimController::Instance->IsAiming())
        SetTimeScale(DefaultTimeScale);
}

void TimeManager::CancelBurst()
{
    _tokenSource.Cancel();
    _smoothSlowMotion = false;
}

void TimeManager::SetTimeScale(float scale)
{
    Clock::Get().SetTimeScale(scale);
    // Shorter steps, just as many of them: slow motion stays smooth.
    Clock::Get().SetPhysicsStep(scale * DefaultFixedDeltaTime);
}

} // namespace Managers
