#pragma once

#include "Engine/Ui/Scrollbar.h"

#include <vector>

namespace Ui {

/// The shop's carousel. The finger drags the tiles freely; let go, and they glide until the nearest one stands
/// in the middle, grown and bordered, and the shop shows that skin.
class SwipeMenu final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwipeMenu>& schema);

    /// A tapped tile: the carousel glides to it, and the shop shows it once it arrives.
    void SetActiveItem(int index);
    /// Whether the tiles have their places yet.
    bool IsReady() const { return !_positions.empty(); }
    /// Where each tile stands on the scrollbar.
    const std::vector<float>& GetPositions() const { return _positions; }

    int currentIndex = 0; ///< The tile last settled on, or last tapped.

private:
    void OnStart() override;
    void OnUpdate() override;
    bool IsFocused(std::size_t i) const;

    Engine::Ref<Engine::Scrollbar> scrollBar;

    float _scrollPos = 0; ///< Where the carousel is headed.
    std::vector<float> _positions;
    float _distance = 0;
    std::vector<Engine::Object*> _tiles;
    /// Kept apart from `currentIndex`, which a tap sets at once: the shop changes skin only where the bar arrives.
    int _focusedIndex = 0;
};

} // namespace Ui
