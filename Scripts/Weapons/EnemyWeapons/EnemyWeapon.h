#pragma once

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Physics/Collider.h"

namespace Characters {
class Enemy;
}

namespace Weapons::EnemyWeapons {

/// Whatever an enemy holds or carries: a gun, a shield, a prop, a projectile. While it is held it is no body at all;
/// when its owner dies it falls off as a loose prop, and stays in the level until the level is rebuilt.
class EnemyWeapon : public Engine::Component {
public:
    static void Describe(Engine::Schema<EnemyWeapon>& schema);

    /// Its owner, who drops it on dying.
    void SetEnemy(Characters::Enemy& enemy);
    /// None for a weapon that is never pushed.
    Engine::RigidBody* GetRigidbody() const { return Rigidbody.Get(); }

    /// Lets it fall and tumble under physics, among the dead.
    virtual void Drop();
    /// Throws it clear of its owner's chest. Called just after `Drop`.
    void AddAffect(float force) const;

    bool isDrop = false; ///< For good, once it has been dropped.

protected:
    void OnCreate() override;
    void OnStart() override { EnableOutline(); }
    void EnableOutline() const;
    /// The live content of the level, which a retry takes away with everything below it. None outside a level.
    static Engine::Object* LiveContent();

    Engine::Ref<Characters::Enemy> Enemy;
    /// Its solid collider: off while it is held, and what it lands on once dropped.
    Engine::Ref<Engine::Collider> Collider;
    Engine::Ref<Engine::RigidBody> Rigidbody;

private:
    Engine::Ref<Engine::Outline> outline;
};

} // namespace Weapons::EnemyWeapons
