/*
 * Turns the shape of the screen into a change of camera size and hands it to the `CameraManager`
 * at creation. A change of 0, which shapes not listed get, or a missing manager leaves the cameras
 * alone.
 */
#include "Scripts/Ui/Boss/AspectRatio.h"

#include "Scripts/Managers/CameraManager.h"

namespace Ui {

float AspectRatio::SizeChange(ScreenAspectRatio ratio)
{
    switch (ratio) {
    case ScreenAspectRatio::AR16By9:
    case ScreenAspectRatio::AR18By9: return -0.5f;
    case ScreenAspectRatio::AR16By10: return -1.25f;
    case ScreenAspectRatio::AR4By3:
    case ScreenAspectRatio::AR3By2: return -1.5f;
    case ScreenAspectRatio::AR20By9: return 0.5f;
    default: return 0;
    }
}

void AspectRatio::OnCreate()
{
    const float change = SizeChange(Utils::Util::GetScreenAspectRatio());
    if (change != 0 && Managers::CameraManager::Instance)
        Managers::CameraManager::Instance->SetSizeChange(change);
}

} // namespace Ui
