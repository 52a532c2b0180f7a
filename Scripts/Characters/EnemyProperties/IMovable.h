#pragma once

namespace Characters::EnemyProperties {

/// An enemy that patrols.
class IMovable {
public:
    /// At the end of each leg.
    virtual void OnMoveComplete() = 0;

protected:
    ~IMovable() = default;
};

} // namespace Characters::EnemyProperties
