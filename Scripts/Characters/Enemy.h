#pragma once

#include "Scripts/Characters/Character.h"

namespace Weapons::EnemyWeapons {
class EnemyWeapon;
}

/// The states of an enemy's animator, by name. Variants of one are called "Dance 1", "Dance 2" and so on.
enum class AnimationType {
    Idle,
    Shoot,
    Jump,
    Fly,
    Landing,
    StandUp,
    Dance,
    Walk,
    Turn,
    Attack,
    LookAround,
    Run,
    Speak,
    Appear,
    Move,
    Aim,
    Throw
};

namespace Characters {

/// Base of all that must die for a level to be won.
class Enemy : public Character {
public:
    static void Describe(Engine::Schema<Enemy>& schema);

    virtual void PlayIdleAnimation();
    /// Takes the second of `faceRotations` when `val` is set, and else the first.
    virtual void Flip(bool val);
    /// The kunai's kill.
    virtual void SetDeadAndDismemberedBody(const Engine::Vec3& collisionPos);

    /// How many variants of that type its animator has.
    int CountVariants(AnimationType type) const;

    /// Also pushes the weapon that it has just dropped, so that the two fly apart together.
    void AddAffectToRagDollBody(float force, const Engine::Vec3& pos, float radius) override;

    /// What it holds, when that is a T.
    template <class T>
    T* GetEnemyWeapon() const
    {
        return dynamic_cast<T*>(enemyWeapon.Get());
    }

    std::vector<Engine::Vec3> faceRotations; ///< Euler angles: two, or none for an enemy that never turns.
    bool isFlip = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Die() override;
    virtual void PlayDieSfx();

    Engine::Ref<Weapons::EnemyWeapons::EnemyWeapon>
        enemyWeapon; ///< The weapon, shield or prop that falls when it dies.

    /// Dresses it in one of them, drawn at random.
    void UseSkin(const std::vector<Engine::Material*>& skins) const;

private:
    void SetIsFlip();
    void CheckFacings() const;
};

} // namespace Characters
