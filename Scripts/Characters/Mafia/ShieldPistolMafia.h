#pragma once

#include "Engine/Media/AudioClip.h"
#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IMovable.h"
#include "Scripts/Characters/EnemyProperties/IShieldable.h"

/// The end of its patrol at which a pistol mafia fires.
enum class ShootDirectionType { Left, Right, Both };

namespace Characters::EnemyProperties {
class Movable;
class Shieldable;
} // namespace Characters::EnemyProperties

namespace Weapons::EnemyWeapons {
class BulletPistol;
class Gun;
} // namespace Weapons::EnemyWeapons

namespace Characters::Mafia {

/// Patrols behind a shield and, at the end it guards, empties its pistol the way it faces, whoever is there.
class ShieldPistolMafia final : public Enemy, public EnemyProperties::IMovable, public EnemyProperties::IShieldable {
public:
    static void Describe(Engine::Schema<ShieldPistolMafia>& schema);

    void OnMoveComplete() override;
    /// The end of its patrol at which it fires.
    ShootDirectionType GetGuardedEnd() const { return shootDirectionType; }

private:
    void OnCreate() override;
    void Die() override;
    void CheckParts() const;

    void StartVolley();
    Engine::Routine Volley();
    /// From the chest toward `font`, in the play plane.
    Engine::Vec3 shootDirection() const;
    Weapons::EnemyWeapons::Gun* Gun() const;

    std::vector<Engine::Ref<Weapons::EnemyWeapons::BulletPistol>> bullets; ///< One volley, fired in this order.
    Engine::Ref<Engine::Object> font;                                      ///< Just in front of the chest.
    ShootDirectionType shootDirectionType = ShootDirectionType::Left;
    Engine::AudioClips attackSfx;
    Engine::Ref<EnemyProperties::Movable> _movable;
    Engine::Ref<EnemyProperties::Shieldable> _shieldable;
    Engine::RoutineHandle _attackCoroutine;
};

} // namespace Characters::Mafia
