#pragma once

#include "Scripts/Characters/Enemy.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tests/Support/Arena.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {

/// A harmless enemy that holds one of the shipped weapons in front of its chest, and does nothing with it: the test
/// fires it, as a ranged enemy would.
struct Thrower {
    std::string weapon; ///< A template under Weapons/Enemy.
    Engine::Vec2 at{0};
    bool facingLeft = false;
};

/// A room of the arena's with throwers and unarmed bystanders in it, in that order among the level's enemies.
class Range {
public:
    static constexpr float HeldHeight = 0.5f; ///< Where the weapon is held, above the feet.
    static constexpr float HeldReach = 0.4f;  ///< How far in front of the body.

    Range(Room room, const std::vector<Thrower>& throwers, const std::vector<Engine::Vec2>& bystanders = {});

    Arena& GetArena() { return *_arena; }
    Characters::Enemy& GetEnemy(std::size_t index) const;
    Characters::Hero& GetHero() const { return _arena->GetHero(); }
    template <class T = Weapons::EnemyWeapons::EnemyWeaponMissile>
    T& GetWeapon(std::size_t thrower = 0) const
    {
        auto* weapon = dynamic_cast<T*>(GetEnemy(thrower).GetEnemyWeapon<Weapons::EnemyWeapons::EnemyWeapon>());
        if (!weapon)
            throw std::logic_error("the thrower holds another kind of weapon");
        return *weapon;
    }

    /// Fires at the wall that a ray along `direction` from the weapon meets. Gives the flight's game time, or -1 when
    /// it did not end within `seconds`.
    float FireAtWall(std::size_t thrower, const Engine::Vec2& direction, float seconds = 5);
    /// Fires as a ninja throws: toward the hero's chest, and on to the wall behind him.
    void FireAtHero(std::size_t thrower);
    /// Until the flight ends, or `seconds` have passed. Gives the game time it took, or -1.
    float RunUntilEnded(std::size_t thrower, float seconds);

    /// Where the last flight was when it ended.
    Engine::Vec3 GetEnd() const { return _end; }

private:
    std::unique_ptr<Arena> _arena;
    Engine::Vec3 _end{0};
};

} // namespace Testing
