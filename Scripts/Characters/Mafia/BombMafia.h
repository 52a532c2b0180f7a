#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"

namespace Characters::EnemyProperties {
class Ranger;
} // namespace Characters::EnemyProperties

namespace Characters::Mafia {

/// Lobs a lit bomb from its hand, over the hero to the wall behind him.
class BombMafia final : public Enemy, public EnemyProperties::IRanger {
public:
    static void Describe(Engine::Schema<BombMafia>& schema);

    /// From the hand toward the hero's feet, flattened onto the play plane.
    Engine::Vec3 GetAttackDirection() override;
    Engine::Vec3 GetCheckPosition() override;
    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    /// Set when the hero stands to its right: its second facing looks that way.
    bool FlipCondition() override;

private:
    void OnCreate() override;
    void CheckParts() const;

    Engine::Ref<Engine::Object> hand;
    Engine::AudioClips throwSfx;
    Engine::Ref<EnemyProperties::Ranger> _ranger;
};

} // namespace Characters::Mafia
