#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Ui/ControlReach.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/Characters/Hero.h"

#include <cstdint>
#include <vector>

namespace Ui {

/// A control low on the screen that fades away while the hero is drawn under it, and comes back once he is clear:
/// the camera follows the kunai up the room and may take the hero down to where the controls are. Its graphic, which
/// tints those below it, fades the control whole.
class GiveWay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GiveWay>& schema);

    /// The hero is drawn under the control, or under one of its parts: where he was drawn when this frame first asked.
    bool IsOverHero() const;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// The hero of the attempt, and his models, when they have changed.
    void FindHero();
    /// The rectangles on the screen of the hero's models that show, in pixels.
    const std::vector<Engine::Rect>& FindHeroOnScreen(const Engine::Camera& camera) const;

    struct HeroOnScreen {
        std::int64_t frame = -1;
        const Characters::Hero* hero = nullptr;
        const Engine::Camera* camera = nullptr;
        std::vector<Engine::Rect> models;
    };

    float fadeTime = 0.15f; ///< Seconds of real time, since aiming slows the game.

    mutable Engine::ControlReach _reach;

    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Ref<Characters::Hero> _hero;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _models;
};

} // namespace Ui
