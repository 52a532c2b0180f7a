#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Scripts/Characters/Hero.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Ui {

/// The rectangle on the screen of a control, grown to take in those of its parts that show, in pixels. It is kept
/// from one frame to the next, and worked out again only once something that places it has changed: a pose or a
/// layout of the control, of a part or of a parent, a part switched on or off, one that comes or goes, or the screen.
class ControlReach {
public:
    const Engine::Rect& Find(const Engine::Object& control);

private:
    /// What an object that places the control was like when the rectangle was worked out.
    struct Part {
        Engine::Ref<const Engine::Object> object;
        bool isActive = false;
        std::uint32_t edits = 0;
        std::size_t components = 0;
        const Engine::Layout* layout = nullptr;
        std::array<Engine::Vec2, 4> hanging{}; ///< The layout's anchor, pivot, size and stretch.

        explicit Part(const Engine::Object& object);
        bool IsSame(const Engine::Object& object) const;
    };

    bool IsCurrent(const Engine::Object& control) const;
    bool AreCurrent(const Engine::Object& object, std::size_t& next) const;
    Engine::UiFrame Remember(const Engine::Object& control);
    void Grow(const Engine::Object& object, const Engine::UiFrame& frame);

    std::vector<Part> _above; ///< The control's parents, up to the canvas.
    std::vector<Part> _parts; ///< The control and what hangs below it, parents before children.
    Engine::UiFrame _screen;
    std::optional<Engine::Rect> _rect;
};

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

    mutable ControlReach _reach;

    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Ref<Characters::Hero> _hero;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _models;
};

} // namespace Ui
