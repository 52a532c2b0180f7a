#pragma once

#include "Engine/Loading/Schema.h"
#include "Scripts/Utils/Util.h"

namespace Ui {

/// Once, as it is created, fits the gameplay cameras to the shape of the screen.
class AspectRatio final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AspectRatio>&) {}

    /// How much a screen of that shape adds to the cameras' orthographic size.
    static float SizeChange(ScreenAspectRatio ratio);

private:
    void OnCreate() override;
};

} // namespace Ui
