#pragma once

#include "Engine/Ui/Scrollbar.h"

namespace Engine {

/// A window onto content wider than itself, which the finger drags sideways. Its scrollbar holds where it
/// stands: 0 shows the content's left end and 1 its right end, and setting the bar moves the content.
class ScrollView final : public Component {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// A press that began on the view is held.
    bool IsDragging() const { return _dragging; }
    /// The finger has moved the content since the last press began on the view, so its release is no tap.
    bool WasDragged() const { return _travel > DragThreshold; }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { _dragging = false; }
    /// How far the content can move, in canvas units.
    float GetRange() const;

    static constexpr float DragThreshold = 24; ///< Canvas units.

    Ref<Object> content; ///< Centred on the view.
    Ref<Scrollbar> scrollbar;

    bool _dragging = false;
    float _pressX = 0;     ///< Where the press began, in canvas units.
    float _pressValue = 0; ///< The bar's value then.
    float _travel = 0;     ///< The farthest that the finger has gone from there.
};

} // namespace Engine
