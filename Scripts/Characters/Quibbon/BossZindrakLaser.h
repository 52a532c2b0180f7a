#pragma once

#include "Scripts/Characters/Mafia/BossJetpackLaser.h"

namespace Characters::EnemyProperties {
class Quibbon;
}

namespace Characters::Quibbon {

/// The Quibbons' jetpack giant. He sweeps the room like the mafia's laser boss, but his beam is part of his own
/// body, and what falls when he dies is the scrap he wears.
class BossZindrakLaser final : public Mafia::BossJetpackLaser {
public:
    static void Describe(Engine::Schema<BossZindrakLaser>& schema);

protected:
    void OnCreate() override;
    void BeamOn() override;
    void BeamOff() override;
    void Die() override;

private:
    void CheckQuibbon() const;

    Engine::Ref<Engine::Object> laserObject;
    Engine::Ref<EnemyProperties::Quibbon> _quibbon;
};

} // namespace Characters::Quibbon
