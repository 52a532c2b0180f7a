#pragma once

#include "Engine/Scene/Component.h"

namespace Ui {

/// Holds a part of a screen over a point of the room, wherever the camera shows it: a hint that acts a move out in
/// the room itself, beside those it is about rather than over them.
class WorldPin final : public Engine::Component {
public:
    static void Describe(Engine::Schema<WorldPin>& schema);

private:
    void OnEnable() override { Pin(); }
    void OnLateUpdate() override { Pin(); }
    void Pin();

    Engine::Vec2 at{0}; ///< In the world, where the part's pivot goes.
};

} // namespace Ui
