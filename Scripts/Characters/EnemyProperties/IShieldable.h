#pragma once

namespace Characters::EnemyProperties {

/// Marks an enemy that carries a shield.
class IShieldable {
protected:
    ~IShieldable() = default;
};

} // namespace Characters::EnemyProperties
