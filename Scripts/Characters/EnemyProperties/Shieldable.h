#pragma once

#include "Engine/Loading/Schema.h"
#include "Scripts/Characters/EnemyProperties/EnemyProperty.h"
#include "Scripts/Characters/EnemyProperties/IShieldable.h"
#include "Scripts/Characters/EnemyProperties/ShieldZone.h"

namespace Weapons::EnemyWeapons {
class Shield;
}

namespace Characters::EnemyProperties {

/// A shield held up in front: its zone turns the kunai, and the shield is thrown away when its bearer dies.
class Shieldable : public EnemyProperty<IShieldable> {
public:
    static void Describe(Engine::Schema<Shieldable>& schema);

    /// Raises or lowers the zone, as a blow needs.
    virtual void SetShieldActive(bool val);
    /// At the bearer's death: the zone goes for good, and the shield falls away from the body.
    virtual void DropShield();

protected:
    void OnAwake() override;

private:
    void CheckEnemy() const;

    Engine::Ref<Weapons::EnemyWeapons::Shield> shield; ///< The prop. A bearer may have only the zone.
    Engine::Ref<ShieldZone> shieldZone;
};

} // namespace Characters::EnemyProperties
