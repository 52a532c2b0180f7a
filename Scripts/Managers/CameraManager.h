#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FollowCamera.h"
#include "Scripts/Characters/Hero.h"

namespace Managers {

/// Switches between the view that follows the kunai and the view that follows the hero, and shakes the first.
class CameraManager final : public Engine::Component {
public:
    static inline Engine::Ref<CameraManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<CameraManager>& schema);

    /// Takes the place of a shake that is going on. `time` is game time.
    void Shake(float intensity, float time);
    /// Whether any of it is on screen. False without one.
    bool CheckObjectIsVisible(const Engine::Collider* col) const;

    /// With null the main camera stays where it is.
    void SetMainCmCameraTarget(const Weapons::HeroWeapons::HeroWeapon* heroWeapon);
    void SetHeroCmCameras(const Characters::Hero& hero);
    /// Both views stay within the level's area.
    void SetConfider(Engine::Area& confiderCollider);
    /// Widens both views by adding to their orthographic size.
    void SetSizeChange(float change);

    /// Each blends to its view over `time`. The shop's view is the one that is left when both are off.
    void EnableMainCmCamera(float time) { SwitchCameras(true, false, time); }
    void EnableHeroCmCamera(float time) { SwitchCameras(false, true, time); }
    void EnableShopCmCamera(float time) { SwitchCameras(false, false, time); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CheckNoise() const;
    void SwitchCameras(bool main, bool hero, float time);

    Engine::Ref<Engine::CameraDirector> director;
    Engine::Ref<Engine::FollowCamera> mainCmCamera;
    Engine::Ref<Engine::FollowCamera> heroCmCamera;
    Engine::Ref<Engine::CameraConfiner> mainCamConfiner;
    Engine::Ref<Engine::CameraConfiner> heroCamConfiner;

    Engine::Ref<Engine::CameraNoise> _mainCameraPerlin;
    float _shakeTimeCount = 0;
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Managers
