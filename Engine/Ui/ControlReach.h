#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Ui/Layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// The rectangle on the screen of a control, grown to take in those of its parts that show, in pixels. It is kept
/// from one frame to the next, and worked out again only once something that places it has changed: a pose or a
/// layout of the control, of a part or of a parent, a part switched on or off, one that comes or goes, or the screen.
class ControlReach {
public:
    const Rect& Find(const Object& control);

private:
    /// What an object that places the control was like when the rectangle was worked out.
    struct Part {
        Ref<const Object> object;
        bool isActive = false;
        std::uint32_t edits = 0;
        std::size_t components = 0;
        const Layout* layout = nullptr;
        std::array<Vec2, 4> hanging{}; ///< The layout's anchor, pivot, size and stretch.

        explicit Part(const Object& object);
        bool IsSame(const Object& object) const;
    };

    bool IsCurrent(const Object& control) const;
    bool AreCurrent(const Object& object, std::size_t& next) const;
    UiFrame Remember(const Object& control);
    void Grow(const Object& object, const UiFrame& frame);

    std::vector<Part> _above; ///< The control's parents, up to the canvas.
    std::vector<Part> _parts; ///< The control and what hangs below it, parents before children.
    UiFrame _screen;
    std::optional<Rect> _rect;
};

} // namespace Engine
