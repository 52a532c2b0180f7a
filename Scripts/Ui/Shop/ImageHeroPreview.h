#pragma once

#include "Engine/Scene/Component.h"

namespace Ui {

/// The area over the shop's hero: dragging on it turns him round.
class ImageHeroPreview final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ImageHeroPreview>& schema);

    /// Turns the preview by this frame's sideways movement of the pointer.
    void Rotate();

private:
    void OnUpdate() override;

    bool _dragging = false; ///< The press that is held began on the area.
    float _lastX = 0;       ///< The pointer's x in the frame before, in pixels.
    float _axis = 0;        ///< This frame's sideways movement, in the units of the pointer axis.
};

} // namespace Ui
