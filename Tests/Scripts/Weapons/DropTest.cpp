/*
 * Follows enemy weapons through the death of their owners and through a retry of the level. The
 * first test kills owners who still hold their weapons, lets these settle on the floor, then
 * retries and expects new weapons in place of the fallen ones. The second fires four projectiles
 * and interrupts them in flight, either by a retry or by killing the throwers. Weapons and enemies
 * are matched by index, in the order in which the throwers were given to the range.
 */
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Tests/Scripts/Weapons/Range.h"

#include <gtest/gtest.h>

using namespace Engine;
using Weapons::EnemyWeapons::EnemyWeapon;

namespace WeaponTests {
using namespace Testing;
namespace {

struct Held {
    const char* weapon;
    bool drops;
};

// The rocket is the exception: it stays with its owner and must not be marked as dropped.
constexpr Held Holds[] = {{"Shuriken", true}, {"Kunai", true}, {"Spear", true}, {"Bomb", true},   {"Pistol", true},
                          {"Bazooka", true},  {"Bat", true},   {"Baton", true}, {"Rocket", false}};

Room Floor()
{
    // The hero stands at the far left, clear of the row of throwers, which runs from x = -4.5 to
    // -4.5 + 1.3 * 8 = 5.9.
    Room room = Room::Hall();
    room.hero = {-6.5f, 0};
    return room;
}

TEST(Drop, AWeaponFallsFromItsDeadOwnerStaysInTheLevelAndGoesWithARetry)
{
    constexpr float Settle = 4;
    std::vector<Thrower> throwers;
    for (std::size_t i = 0; i < std::size(Holds); ++i)
        throwers.push_back({Holds[i].weapon, {-4.5f + 1.3f * float(i), 0}});
    Range range(Floor(), throwers);
    // Used only before the retry, to check that a fallen weapon now hangs in the level and no
    // longer on its owner.
    const Object& level = Managers::LevelManager::Instance->currentDynamicObjects->GetObject();

    // Kept as Ref because the weapons are asked about again after the retry, when each must test
    // false as its object is gone.
    std::vector<Ref<EnemyWeapon>> weapons;
    std::vector<Vec3> before;
    for (std::size_t i = 0; i < std::size(Holds); ++i) {
        weapons.emplace_back(&range.GetWeapon<EnemyWeapon>(i));
        // Read before the owner dies, while the weapon is still held; the rocket is later measured
        // against this place.
        before.push_back(weapons.back()->GetObject().GetPosition());
        range.GetEnemy(i).SetDead();
    }
    range.GetArena().RunFor(Settle);

    for (std::size_t i = 0; i < std::size(Holds); ++i) {
        SCOPED_TRACE(Holds[i].weapon);
        const EnemyWeapon& weapon = *weapons[i];
        const Object& object = weapon.GetObject();
        EXPECT_EQ(weapon.isDrop, Holds[i].drops);
        if (!Holds[i].drops) {
            EXPECT_LT(glm::distance(object.GetPosition(), before[i]), 0.3f) << "it stays with its owner";
            continue;
        }
        EXPECT_EQ(object.GetParent(), &level);
        EXPECT_TRUE(object.IsOnLayer(Layer::Dead));
        EXPECT_TRUE(object.IsActive());
        EXPECT_GE(object.GetPosition().y, -0.05f) << "through the floor";
        EXPECT_LT(object.GetPosition().y, 0.3f) << "it has not come down";
        EXPECT_LT(glm::length(weapon.GetRigidbody()->GetVelocity()), 0.2f) << "still moving";
    }

    Managers::LevelManager::Instance->Retry();
    range.GetArena().RunFor(0.1f);
    for (std::size_t i = 0; i < std::size(Holds); ++i) {
        SCOPED_TRACE(Holds[i].weapon);
        EXPECT_FALSE(weapons[i]) << "left behind by the retry";
        // Looked up again by index, this finds the new enemy's weapon, not the one that fell.
        EXPECT_FALSE(range.GetWeapon<EnemyWeapon>(i).isDrop);
    }
}

TEST(Drop, ARetryOrAnOwnersDeathInTheMiddleOfAFlightLeavesNothingDangling)
{
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "retry" : "the thrower dies");
        Range range(Floor(), {{"Bomb", {2, 0}}, {"Shuriken", {3, 0}}, {"Rocket", {4, 0}}, {"Bullet", {5, 0}}});
        for (std::size_t i = 0; i < 4; ++i)
            range.GetWeapon(i).Shoot({0.3f, 1, 0}, range.GetWeapon(i).GetObject().GetPosition());
        // Short enough that all four are still in the air, which the assertions below confirm
        // before anything is interrupted.
        range.GetArena().RunFor(0.2f);
        for (std::size_t i = 0; i < 4; ++i)
            ASSERT_TRUE(range.GetWeapon(i).isRelease);
        if (retry) {
            Managers::LevelManager::Instance->Retry();
            range.GetArena().RunFor(3);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_TRUE(range.GetWeapon(i).isReady);
            continue;
        }
        // The pointers are taken before the throwers die and used after their flights, so the
        // projectiles must outlive the death of their owners.
        std::vector<Weapons::EnemyWeapons::EnemyWeaponMissile*> flights;
        for (std::size_t i = 0; i < 4; ++i) {
            flights.push_back(&range.GetWeapon(i));
            range.GetEnemy(i).SetDead();
        }
        range.GetArena().RunFor(3);
        for (auto* flight : flights) {
            EXPECT_TRUE(flight->isDestroy) << "its flight ends as it would have";
            EXPECT_FALSE(flight->isDrop);
            flight->Prepare();
            EXPECT_FALSE(flight->isReady) << "a dead thrower's weapon is never made ready";
        }
    }
}

} // namespace
} // namespace WeaponTests
