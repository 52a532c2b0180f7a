#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Timing/Tween.h"
#include "Engine/Ui/Graphic.h"

namespace Ui::Boss {

/// One segment of the boss's health bar: one hit point.
class BossHpItem final : public Engine::Component {
public:
    /// Seconds of game time that a segment takes to drain.
    static constexpr float DrainTime = 0.2f;

    static void Describe(Engine::Schema<BossHpItem>& schema);

    /// Drains it.
    void Disable();
    /// Full again, at once.
    void Clear();
    bool IsActive() const { return _active; }

    /// How full it is drawn, from 0 to 1.
    float GetFill() const;

private:
    Engine::Image& Fill() const;
    void CheckContent() const;

    Engine::Ref<Engine::Tween> _drain;
    bool _active = true;
};

} // namespace Ui::Boss
