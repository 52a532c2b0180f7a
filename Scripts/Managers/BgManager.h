#pragma once

#include "Engine/Scene/Variable.h"

namespace Managers {

/// Shows the background of the map that the level belongs to.
class BgManager final : public Engine::Component {
public:
    static inline Engine::Ref<BgManager> Instance;

    static void Describe(Engine::Schema<BgManager>& schema);

    void SetBackground();
    void SetActiveByIndex(int index);

private:
    void OnCreate() override { Instance = this; }

    Engine::IntReference var_ResourceLevelId;
    std::vector<Engine::Ref<Engine::Object>> bgObjects; ///< One for each map.
};

} // namespace Managers
