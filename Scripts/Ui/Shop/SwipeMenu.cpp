/*
 * Brings a scrollbar-driven row of tiles to rest on one of them. OnStart spreads the tiles evenly
 * along the bar from 0 to 1. In each update the target follows the bar while the pointer is held;
 * otherwise the bar glides to the tile whose span holds the target. The same update scales the
 * tiles and tells the shop panel when the bar reaches a different one.
 */
#include "Scripts/Ui/Shop/SwipeMenu.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Input.h"
#include "Scripts/Panels/ShopPanel.h"
#include "Scripts/Ui/Shop/ShopItem.h"

#include <cmath>

using namespace Engine;

namespace Ui {
namespace {

constexpr float GlideShare = 0.1f; ///< Of the remaining way, each frame.
constexpr float FocusedScale = 1.143f;
constexpr float ArrivedWithin = 0.02f; ///< Of the bar's length.

float StepToward(float from, float to)
{
    // Going from 0 to 1 gives 0.1, then 0.19, then 0.271: the steps shrink as the goal nears.
    return from + (to - from) * GlideShare;
}

} // namespace

void SwipeMenu::Describe(Schema<SwipeMenu>& schema)
{
    schema.Field("scrollBar", &SwipeMenu::scrollBar).Required();
    schema.Field("currentIndex", &SwipeMenu::currentIndex).AtLeast(0);
}

void SwipeMenu::SetActiveItem(int index)
{
    // Until OnStart has run there are no positions, so every index is turned away.
    if (index < 0 || index >= int(_positions.size()))
        return;
    currentIndex = index;
    _scrollPos = _positions[std::size_t(index)];
}

void SwipeMenu::OnStart()
{
    _tiles.clear();
    for (const auto& child : GetObject().GetChildren())
        _tiles.push_back(child.get());
    const std::size_t count = _tiles.size();
    // Five tiles stand 0.25 apart, at 0, 0.25, 0.5, 0.75 and 1. A single tile takes 1, which
    // avoids a division by zero.
    _distance = count > 1 ? 1.0f / float(count - 1) : 1.0f;
    _positions.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _positions[i] = _distance * float(i);
        if (ShopItem* item = _tiles[i]->GetComponent<ShopItem>())
            item->swipeMenu = this;
    }
    // The starting tile counts as reached already, so the panel is not told of it at first.
    _focusedIndex = currentIndex;
}

bool SwipeMenu::IsFocused(std::size_t i) const
{
    // Half a step to either side, ends excluded, so no two tiles are focused at once: at 0.25
    // apart, the second holds targets between 0.125 and 0.375.
    return _scrollPos > _positions[i] - _distance / 2 && _scrollPos < _positions[i] + _distance / 2;
}

void SwipeMenu::OnUpdate()
{
    if (Input::Get().IsPointerDown()) {
        _scrollPos = scrollBar->GetValue();
    } else {
        for (std::size_t i = 0; i < _positions.size(); ++i) {
            if (!IsFocused(i))
                continue;
            scrollBar->SetValue(StepToward(scrollBar->GetValue(), _positions[i]));
            if (ShopItem* item = _tiles[i]->GetComponent<ShopItem>())
                item->SetActive(true);
        }
    }
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        Object& tile = *_tiles[i];
        const float target = IsFocused(i) ? FocusedScale : 1.0f;
        const float scale = StepToward(tile.GetLocalScale().x, target);
        tile.SetLocalScale({scale, scale, tile.GetLocalScale().z});
        if (!IsFocused(i)) {
            if (ShopItem* item = tile.GetComponent<ShopItem>())
                item->SetActive(false);
        }
        // Comparing with `_focusedIndex` reports an arrival once rather than in each frame the bar
        // rests there.
        if (std::abs(scrollBar->GetValue() - _positions[i]) < ArrivedWithin && int(i) != _focusedIndex) {
            _focusedIndex = int(i);
            currentIndex = int(i);
            if (Panels::ShopPanel::Instance)
                Panels::ShopPanel::Instance->SetActiveItem(int(i));
        }
    }
}

} // namespace Ui
