#pragma once

#include "Scripts/Characters/EnemyProperties/IMovable.h"
#include "Scripts/Characters/Quibbon/GeneralQuibbon.h"

namespace Characters::EnemyProperties {
class Movable;
}

namespace Characters::Quibbon {

/// A long-armed Quibbon that patrols its ledge, and looks about at the end of each leg. A kunai takes off its head,
/// both arms and both hands.
class ArmQuibbon final : public GeneralQuibbon, public EnemyProperties::IMovable {
public:
    static void Describe(Engine::Schema<ArmQuibbon>& schema);

    void SetDeadAndDismemberedBody(const Engine::Vec3& collisionPos) override;
    void OnMoveComplete() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Die() override;
    std::vector<std::string_view> BodyPartNames() const override;
    void CheckMovable() const;

    Engine::Ref<EnemyProperties::Movable> _movable;
};

} // namespace Characters::Quibbon
