/*
 * Steers two virtual cameras, one for the hero's weapon and one for the hero, and the director
 * that blends between them. Targets, area and size are passed on to the cameras at once, while a
 * shake runs on a countdown in OnUpdate. OnCreate must run before Shake or CheckObjectIsVisible,
 * as it finds the noise and the real camera that they use.
 */
#include "Scripts/Managers/CameraManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"

using namespace Engine;

namespace Managers {

void CameraManager::Describe(Schema<CameraManager>& schema)
{
    schema.Field("director", &CameraManager::director).Required();
    schema.Field("mainCmCamera", &CameraManager::mainCmCamera).Required();
    schema.Field("heroCmCamera", &CameraManager::heroCmCamera).Required();
    schema.Field("mainCamConfiner", &CameraManager::mainCamConfiner).Required();
    schema.Field("heroCamConfiner", &CameraManager::heroCamConfiner).Required();
    schema.AfterLoad(&CameraManager::CheckNoise);
}

void CameraManager::Shake(float intensity, float time)
{
    // A new shake replaces the one under way, in both strength and remaining time; they do not add
    // up.
    _mainCameraPerlin->amplitude = intensity;
    _shakeTimeCount = time;
}

bool CameraManager::CheckObjectIsVisible(const Collider* col) const
{
    // A null collider counts as not visible.
    return col && _camera->Sees(col->GetBounds());
}

void CameraManager::SetMainCmCameraTarget(const Weapons::HeroWeapons::HeroWeapon* heroWeapon)
{
    // Null leaves the main camera with nothing to follow.
    mainCmCamera->follow = heroWeapon ? &heroWeapon->GetObject() : nullptr;
}

void CameraManager::SetHeroCmCameras(const Characters::Hero& hero)
{
    heroCmCamera->follow = &hero.GetObject();
}

void CameraManager::SetConfider(Area& confiderCollider)
{
    mainCamConfiner->area = heroCamConfiner->area = &confiderCollider;
}

void CameraManager::SetSizeChange(float change)
{
    // The change is added to the present size, so calls accumulate: 2 and then -2 bring both
    // cameras back to where they were.
    mainCmCamera->size += change;
    heroCmCamera->size += change;
}

void CameraManager::OnCreate()
{
    Instance = this;
    _mainCameraPerlin = mainCmCamera->GetObject().GetComponent<CameraNoise>();
    _camera = director->GetObject().GetComponent<Camera>();
}

void CameraManager::OnUpdate()
{
    if (_shakeTimeCount <= 0)
        return;
    _shakeTimeCount -= DeltaTime();
    // Reached only while a shake runs, so the amplitude is cleared once, in the frame that uses up
    // the time. With 0.05 seconds and frames of 0.02, the count goes 0.03, 0.01, -0.01, and the
    // third frame ends it.
    if (_shakeTimeCount <= 0)
        _mainCameraPerlin->amplitude = 0;
}

void CameraManager::CheckNoise() const
{
    // OnCreate keeps this component and Shake writes to it without a null test.
    ExpectContent(mainCmCamera->GetObject().GetComponent<CameraNoise>() != nullptr, "a CameraNoise on the main camera");
}

void CameraManager::SwitchCameras(bool main, bool hero, float time)
{
    // Set before the cameras are switched, so that the change blends over the new time and not the
    // last one.
    director->blendTime = time;
    mainCmCamera->GetObject().SetActive(main);
    heroCmCamera->GetObject().SetActive(hero);
}

} // namespace Managers
