#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/EventSystem.h"
#include "Scripts/Characters/Hero.h"

/// Turns a press, a drag and a release into slow motion, an aim and a throw.
///
/// The drag works like a small joystick whose middle lies just behind the first touch, as seen from the hero.
class AimController final : public Engine::Component {
public:
    static inline Engine::Ref<AimController> Instance; ///< The first one made.

    static void Describe(Engine::Schema<AimController>& schema);

    /// The hero to aim, and to turn his head toward the aim.
    void SetHero(Characters::Hero& hero);
    /// Presses start an aim from now on.
    void ActiveAim() { active = true; }
    /// Ends a hold without a throw. Time stays as it is.
    void InActiveAim();
    /// From a press to the release that throws. A tap that only teleports does not end it.
    bool IsAiming() const { return _isHolding; }

    bool active = false; ///< Presses aim, and the hero teleports to a kunai that is out.

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Press();
    void Hold();
    void Release();

    bool CheckAimAvailable() const;
    Engine::Vec2 GetAnchors() const;
    std::pair<Engine::Vec2, Engine::Vec2> GetLinePoints() const;
    Engine::Vec2 GetAnchorDir() const;

    Engine::Ref<Engine::Object> pointer;
    Engine::Ref<Engine::Object> lookAtTarget;
    Engine::Ref<Engine::EventSystem> eventSystem;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
    std::vector<Engine::Ref<Engine::Object>> disableAimUiElements; ///< A press on one of these starts no aim.

    Engine::Ref<Characters::Hero> _hero;
    Engine::Vec2 _from{0}; ///< The ends of the aim line, in the world.
    Engine::Vec2 _to{0};
    Engine::Vec2 _anchorPos{0}; ///< The middle of the joystick, in pixels.
    Engine::Vec2 _anchorDir{0};
    bool _isHolding = false;
    Engine::Vec2 _initMousePos{0};
};
