#pragma once

#include "Engine/Scene/Variable.h"

namespace Managers {

/// Shows the background of the map that the level belongs to.
class BgManager final : public Engine::Component {
public:
    static inline Engine::Ref<BgManager> Instance; ///< The last one made.

    static void Describe(Engine::Schema<BgManager>& schema);

    /// That of the level last loaded. A map beyond the list shows the first background.
    void SetBackground();
    /// Has the pictures of that background made ready while it is off, to show without a wait once the level loads.
    void Prepare() const;
    /// Shows the background at `index` and hides the others.
    void SetActiveByIndex(int index);

private:
    void OnCreate() override { Instance = this; }

    Engine::IntReference var_ResourceLevelId;
    std::vector<Engine::Ref<Engine::Object>> bgObjects; ///< One for each map.
};

} // namespace Managers
