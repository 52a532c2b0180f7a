#pragma once

#include "Engine/Loading/Schema.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Variable.h"

namespace Managers {

/// Vibrates the device, if the setting allows it.
class VibrateManager final : public Engine::Component {
public:
    static inline Engine::Ref<VibrateManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<VibrateManager>& schema)
    {
        schema.Field("game_VibrateEnable", &VibrateManager::game_VibrateEnable).Required();
    }

    /// Nothing while the setting is off: nothing is kept for later.
    void Vibrate(Engine::HapticPreset presetType) const
    {
        if (game_VibrateEnable.Get())
            Engine::Device::Get().Vibrate(presetType);
    }

private:
    void OnCreate() override { Instance = this; }

    Engine::BoolReference game_VibrateEnable;
};

} // namespace Managers
