#pragma once

#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IMovable.h"

namespace Characters::EnemyProperties {
class Movable;
}

namespace Characters::Gangster {

/// A street tough who walks his beat with a bat over his shoulder. He never swings it: he is there to be cut down.
class BaseBatGangster final : public Enemy, public EnemyProperties::IMovable {
public:
    static void Describe(Engine::Schema<BaseBatGangster>& schema);

    /// He stands in the idle that the patrol left him in until the next leg.
    void OnMoveComplete() override;

private:
    void OnCreate() override;
    void Die() override;
    void CheckParts() const;

    Engine::Ref<EnemyProperties::Movable> _movable;
};

} // namespace Characters::Gangster
