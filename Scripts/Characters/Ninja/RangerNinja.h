#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"

namespace Characters::EnemyProperties {
class Ranger;
}

namespace Characters::Ninja {

/// A ninja who throws his weapon at the hero's chest whenever he has a clear sight of him.
class RangerNinja : public Enemy, public EnemyProperties::IRanger {
public:
    static void Describe(Engine::Schema<RangerNinja>& schema);

    /// Along the line from his chest to the hero's, flat in the plane of play.
    Engine::Vec3 GetAttackDirection() override;
    Engine::Vec3 GetCheckPosition() override;
    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    /// He faces left when the hero is level with him or to his left.
    bool FlipCondition() override;

protected:
    void OnCreate() override;
    /// Turns to the hero, and a moment later winds up in `state`.
    Engine::Routine WindUp(std::string state);

    Engine::AudioClips throwSfx;
    Engine::Ref<EnemyProperties::Ranger> ranger;

private:
    void CheckRanger() const;
};

} // namespace Characters::Ninja
