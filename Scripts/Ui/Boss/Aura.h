#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Graphic.h"

namespace Ui {

/// A picture that turns for ever, a whole turn every ten seconds of game time.
class Aura final : public Engine::Component {
public:
    /// Seconds of game time for one turn.
    static constexpr float TurnTime = 10;

    static void Describe(Engine::Schema<Aura>&) {}

private:
    void OnCreate() override;
    void Turn();

    Engine::Ref<Engine::Image> _image;
};

} // namespace Ui
