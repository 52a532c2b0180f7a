#pragma once

#include "Engine/Ui/Graphic.h"

namespace Ui {

/// One enemy's icon in the strip. Its dead look is laid over the living one.
class EnemyCount final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EnemyCount>& schema);

    /// Lays the dead look over the icon.
    void SetDead();

    bool isDead = false; ///< Its enemy has fallen.

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> countImage;
    Engine::Ref<Engine::Image> deadImage;
};

} // namespace Ui
