#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Graphic.h"

namespace Ui::Boss {

/// The dial over a boss that winds up an attack: a clock face whose coloured sweep shrinks to nothing as the blow
/// comes. It is drawn over the point of the world that it follows, at the size of its rectangle.
class CountDownDial final : public Engine::Graphic {
public:
    static void Describe(Engine::Schema<CountDownDial>& schema);

    void Draw(const Engine::Brush& brush) override;

    /// The share of the sweep that is left, from 1 down to 0. It runs clockwise from twelve o'clock.
    float fillAmount = 1;

private:
    Engine::Picture* face = nullptr;    ///< Drawn whole behind the sweep.
    Engine::Picture* sweep = nullptr;   ///< Cut to the share that is left.
    Engine::Ref<Engine::Object> follow; ///< Without one it stays in its rectangle.
    Engine::Vec2 offset{0, 1.1f};       ///< World units from the followed point.
};

} // namespace Ui::Boss
