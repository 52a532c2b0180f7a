/*
 * Builds a room with armed enemies and bystanders, fires their weapons and measures the flights.
 * The enemies are written as scene text into the room before the arena is created from it. Firing
 * only starts a flight; RunUntilEnded then runs the game and notes where and when it ended.
 */
#include "Tests/Scripts/Weapons/Range.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Managers/LevelManager.h"

#include <fmt/format.h>

using namespace Engine;

namespace Testing {

Range::Range(Room room, const std::vector<Thrower>& throwers, const std::vector<Vec2>& bystanders)
{
    for (const Thrower& each : throwers) {
        // The doubled braces come out of the formatting as single ones. The weapon becomes a child
        // named Held, the name that enemyWeapon refers to.
        room.extra +=
            fmt::format("  - template: Characters/HarmLessEnemy\n"
                        "    at: [{}, {}]\n"
                        "    facing: {}\n"
                        "    components: [HarmLessEnemy: {{enemyWeapon: Held}}]\n"
                        "    children: [{{name: Held, template: Weapons/Enemy/{}, at: [0, {}, {}]}}]\n",
                        each.at.x, each.at.y, each.facingLeft ? "left" : "right", each.weapon, HeldHeight, HeldReach);
    }
    // Bystanders come after the throwers, so with one thrower the first bystander is enemy 1.
    for (const Vec2& at : bystanders)
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, {}]}}\n", at.x, at.y);
    _arena = std::make_unique<Arena>(room, 60);
}

Characters::Enemy& Range::GetEnemy(std::size_t index) const
{
    // An index beyond the last enemy throws instead of reading past the list.
    return *Managers::LevelManager::Instance->currentEnemies.at(index);
}

float Range::FireAtWall(std::size_t thrower, const Vec2& direction, float seconds)
{
    auto& weapon = GetWeapon(thrower);
    weapon.Shoot(Vec3{direction, 0}, weapon.GetObject().GetPosition());
    return RunUntilEnded(thrower, seconds);
}

void Range::FireAtHero(std::size_t thrower)
{
    auto& weapon = GetWeapon(thrower);
    const Vec3 chest = GetHero().chest->GetPosition();
    weapon.Shoot(Normalized(chest - weapon.GetObject().GetPosition()), chest);
}

float Range::RunUntilEnded(std::size_t thrower, float seconds)
{
    auto& weapon = GetWeapon(thrower);
    // Time counts from this call, so it is the whole flight only when called right after the shot.
    const double start = Clock::Get().GetGameTime();
    const int frames = _arena->RunUntil([&] { return weapon.isDestroy; }, seconds);
    // It is switched off where it ended.
    _end = weapon.GetObject().GetPosition();
    // The end position is stored even when the time ran out, so check for -1 before relying on it.
    return frames < 0 ? -1 : float(Clock::Get().GetGameTime() - start);
}

} // namespace Testing
