#pragma once

#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Characters/Mafia/BazookaMafia.h"

namespace Characters::EnemyProperties {
class Boss;
}

namespace Characters::Mafia {

/// The harbour's boss: a bazooka man who takes several hits, shows a dial while he aims, and teleports after each hit.
class BossMafiaBazooka final : public BazookaMafia, public EnemyProperties::IBoss {
public:
    static void Describe(Engine::Schema<BossMafiaBazooka>& schema);

    /// The kunai's hit. Nothing while he is shielded; otherwise a hit point, and his aim and attack cut short.
    void AddDamage() override;
    /// Turns his model, not his whole object, so that his points and dial stay put.
    void Flip(bool val) override;
    Engine::Routine OnStartAttack() override;

protected:
    void OnCreate() override;
    void Die() override;

private:
    void CheckBoss() const;

    Engine::Ref<EnemyProperties::Boss> _boss;
};

} // namespace Characters::Mafia
