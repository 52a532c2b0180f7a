#pragma once

#include "Scripts/Characters/Character.h"

#include <optional>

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

    /// Stands at rest: "Idle", for most.
    virtual void PlayIdleAnimation();
    /// Takes the second of `faceRotations` when `val` is set, and else the first.
    virtual void Flip(bool val);
    /// The kunai's kill.
    virtual void SetDeadAndDismemberedBody(const Engine::Vec3& collisionPos);

    /// How many variants of that type its animator has.
    int CountVariants(AnimationType type) const;
    /// One of `count` variants of that type by name, drawn at random when there is a choice: "Dance 2".
    static std::string DrawVariant(AnimationType type, int count);
    /// While loading, for a show of that type: the animator below `body` has at least one variant of it, names them
    /// "Dance 1" to "Dance n" and has no other clip with "Dance" in its name. Without a type there is no show to check;
    /// a show with no clip is blamed where its `animationType` was given.
    static void CheckVariantNames(Engine::Object& body, std::optional<AnimationType> type);

    /// Also pushes the weapon that it has just dropped, so that the two fly apart together.
    void AddAffectToRagDollBody(float force, const Engine::Vec3& pos, float radius) override;

    /// What it holds, when that is a T.
    template <class T>
    T* GetEnemyWeapon() const
    {
        return dynamic_cast<T*>(enemyWeapon.Get());
    }

    std::vector<Engine::Vec3> faceRotations; ///< Euler angles: two, or none for an enemy that never turns.
    bool isFlip = false;                     ///< It has the second of `faceRotations`.

    /// Takes `isFlip` from how `turned` stands, the object that its facings turn: its own, unless it is a boss's
    /// model. With no facings it keeps its value.
    void SetIsFlip(const Engine::Object& turned);

protected:
    void OnCreate() override;
    void OnStart() override;
    void Die() override;
    virtual void PlayDieSfx();
    /// The kunai's kill, once: it dies, loses up to `limbs` of its listed limbs, and is pushed from `collisionPos`.
    void Slash(const Engine::Vec3& collisionPos, int limbs, float push);

    /// The weapon, shield or prop that falls when it dies.
    Engine::Ref<Weapons::EnemyWeapons::EnemyWeapon> enemyWeapon;

    /// Dresses it in one of them, drawn at random.
    void UseSkin(const std::vector<Engine::Material*>& skins) const;

private:
    void CheckFacings() const;
};

} // namespace Characters
