#pragma once

#include "Scripts/Characters/Enemy.h"

namespace Characters {

/// An enemy that only plays animations. It must die like the others.
class HarmLessEnemy final : public Enemy {
public:
    static void Describe(Engine::Schema<HarmLessEnemy>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Task PlayVariants();
    void CheckVariants() const;

    std::optional<AnimationType> animationType; ///< The show it puts on, if any.
    bool changeAnimations = false;              ///< It goes from variant to variant instead of keeping to one.
    std::vector<Engine::Material*> skins;
};

} // namespace Characters
