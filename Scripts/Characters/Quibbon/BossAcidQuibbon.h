#pragma once

#include "Scripts/Characters/Gangster/BossFatMan.h"

namespace Characters::EnemyProperties {
class Quibbon;
}

namespace Characters::Quibbon {

/// The Quibbons' huge green boss. He fights like the gangsters' big man, spitting acid from his mouth, and every
/// strike of the kunai, shielded or not, knocks off half of his scavenged costume.
class BossAcidQuibbon : public Gangster::BossFatMan {
public:
    static void Describe(Engine::Schema<BossAcidQuibbon>& schema);

    void AddDamage() override;
    /// A variant of his show, drawn at random, in place of "Idle".
    void PlayIdleAnimation() override;

protected:
    void OnCreate() override;

private:
    void CheckQuibbon() const;

    Engine::Ref<EnemyProperties::Quibbon> _quibbon;
};

} // namespace Characters::Quibbon
