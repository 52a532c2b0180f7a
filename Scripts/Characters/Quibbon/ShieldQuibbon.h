#pragma once

#include "Scripts/Characters/EnemyProperties/IShieldable.h"
#include "Scripts/Characters/Quibbon/GeneralQuibbon.h"

namespace Characters::EnemyProperties {
class Shieldable;
}

namespace Characters::Quibbon {

/// A Quibbon behind a shield of planks, which turns the kunai from the front. From behind or above it dies like the
/// others, and its shield falls after its costume.
class ShieldQuibbon final : public GeneralQuibbon, public EnemyProperties::IShieldable {
public:
    static void Describe(Engine::Schema<ShieldQuibbon>& schema);

private:
    void OnCreate() override;
    void Die() override;
    void CheckShieldable() const;

    Engine::Ref<EnemyProperties::Shieldable> _shieldable;
};

} // namespace Characters::Quibbon
