#pragma once

#include "Scripts/Characters/Enemy.h"
#include "Scripts/Characters/EnemyProperties/IMeleer.h"
#include "Scripts/Characters/EnemyProperties/IMovable.h"
#include "Scripts/Characters/EnemyProperties/IRanger.h"
#include "Scripts/Characters/EnemyProperties/IShieldable.h"
#include "Scripts/Characters/Hero.h"

#include <string>
#include <utility>
#include <vector>

namespace PropertiesTests {

/// What an enemy was asked to do, and when, in seconds of game time.
struct Step {
    std::string what;
    double when;
};

/// A plain enemy that binds whichever properties stand beside it, and notes what they ask of it.
class Dummy : public Characters::Enemy {
public:
    std::vector<Step> steps;

    /// The times of one kind of step.
    std::vector<double> TimesOf(std::string_view what) const;

protected:
    void OnCreate() override;
    void Die() override;
    void Note(std::string what);
    Characters::Hero* GetHero() const;
};

/// Throws at the hero, or along `shotDirection` when it has one.
class RangedDummy final : public Dummy, public Characters::EnemyProperties::IRanger {
public:
    static void Describe(Engine::Schema<RangedDummy>& schema);

    Engine::Vec3 GetAttackDirection() override;
    Engine::Vec3 GetCheckPosition() override;
    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;
    bool FlipCondition() override;

private:
    Engine::Vec3 shotDirection{0};
    float windUp = 0; ///< Seconds that its own wind-up takes.
};

/// Kills the hero with its blow while he is in the zone.
class MeleeDummy final : public Dummy, public Characters::EnemyProperties::IMeleer {
public:
    static void Describe(Engine::Schema<MeleeDummy>& schema);

    Engine::Routine OnStartAttack() override;
    Engine::Routine OnDuringAttack() override;
    Engine::Routine OnFinishAttack() override;

private:
    float windUp = 0; ///< Seconds that its own wind-up takes.
};

class PatrolDummy final : public Dummy, public Characters::EnemyProperties::IMovable {
public:
    static void Describe(Engine::Schema<PatrolDummy>& schema);

    void OnMoveComplete() override;
};

class ShieldDummy final : public Dummy, public Characters::EnemyProperties::IShieldable {
public:
    static void Describe(Engine::Schema<ShieldDummy>& schema);
};

/// Makes the dummies known to the content of the running game.
void AddDummyTypes();

} // namespace PropertiesTests
