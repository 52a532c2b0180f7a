#pragma once

#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IShieldable.h"

namespace Characters::EnemyProperties {
class Shieldable;
}

namespace Characters::Gangster {

/// Stands his ground behind a bin lid: the kunai glances off it, so he has to be taken from behind or above.
class ShieldGangster final : public Enemy, public EnemyProperties::IShieldable {
public:
    static void Describe(Engine::Schema<ShieldGangster>& schema);

private:
    void OnCreate() override;
    void Die() override;
    /// His rig has no prefix to its bone names.
    std::vector<std::string_view> BodyPartNames() const override;
    void CheckParts() const;

    Engine::Ref<EnemyProperties::Shieldable> _shieldable;
};

} // namespace Characters::Gangster
