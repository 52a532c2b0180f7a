#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes its object swell and shrink for ever, to catch the eye.
class Pulse final : public Component {
public:
    static void Describe(Schema<Pulse>& schema);

private:
    void OnUpdate() override;

    float swell = 0.05f; ///< As a share of its size.
    float period = 1;    ///< Seconds of real time.
};

} // namespace Engine
