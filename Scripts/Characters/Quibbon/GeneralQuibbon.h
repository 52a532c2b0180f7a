#pragma once

#include "Scripts/Characters/Enemy.h"

namespace Characters::EnemyProperties {
class Quibbon;
}

namespace Characters::Quibbon {

/// The plain Quibbon: it stands about and shows off, and is there to be killed.
class GeneralQuibbon : public Enemy {
public:
    static void Describe(Engine::Schema<GeneralQuibbon>& schema);

    void SetDeadAndDismemberedBody(const Engine::Vec3& collisionPos) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Die() override;
    void PlayDieSfx() override;
    std::vector<std::string_view> BodyPartNames() const override;

    /// How hard the kunai's kill pushes it. A Quibbon is light, but is pushed less than others.
    static constexpr float SlashPush = 12.5f;

    Engine::Ref<EnemyProperties::Quibbon> quibbon;

private:
    void CheckQuibbon() const;
};

} // namespace Characters::Quibbon
