#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Timing/Task.h"

namespace Weapons {

/// Makes a few small objects quiver about their z axes, as a sense of danger would, and keeps itself upright
/// whichever way the head faces. It is only for the look.
class SpiderSense final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpiderSense>& schema);

    /// Shows or hides it, with its quiver.
    void SetActive(bool value) { GetObject().SetActive(value); }

private:
    void OnStart() override;
    void OnUpdate() override;
    Engine::Task DoWiggle();
    Engine::Task DoTilt(Engine::Ref<Engine::Object> item, Engine::Vec3 angles);

    Engine::Ref<Engine::Object> head; ///< Its right axis tells which way is up.
    std::vector<Engine::Ref<Engine::Object>> items;

    std::vector<Engine::Vec3> _initRotations; ///< Each item's local angles in degrees when the quiver began.
};

} // namespace Weapons
