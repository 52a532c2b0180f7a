#pragma once

namespace Characters::EnemyProperties {

/// An enemy that the kunai wounds instead of killing, and that blasts and lasers leave alone.
class IBoss {
public:
    /// The kunai has struck it.
    virtual void AddDamage() = 0;

protected:
    ~IBoss() = default;
};

} // namespace Characters::EnemyProperties
