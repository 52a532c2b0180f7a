/*
 * Fires each kind of projectile at the walls of a quiet room and checks where it ends, how long it
 * takes and how it returns to the hand. A shot goes through Shoot, flies until isDestroy is set,
 * and is made usable again by Prepare. The expected end comes from a ray cast from the weapon
 * before firing, and the expected time from the table of speeds. Further cases cover shots without
 * a wall, a wall that vanishes in flight, and a second shot fired before the first has ended.
 */
#include "Engine/Core/Clock.h"
#include "Scripts/Constants.h"
#include "Scripts/Utils/Util.h"
#include "Tests/Scripts/Weapons/Range.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace WeaponTests {
using namespace Testing;
namespace {

constexpr float Frame = 1.0f / 60;

/// The projectiles as the enemies hold them, with their speed and the reach of the trigger that ends them.
struct Projectile {
    const char* name;
    bool arc;
    // Units a second for a straight shot. For an arc it is the inverse of the flight time: the
    // bomb's 2 means half a second and the spear's 1.6 means 0.625 seconds, however far the wall
    // is.
    float speed;
    float reach;
};

constexpr Projectile Projectiles[] = {
    {"Shuriken", false, 6, 0.1f}, {"Kunai", false, 7, 0.18f},  {"Spear", true, 1.6f, 0.45f},
    {"Bomb", true, 2, 0.15f},     {"Rocket", false, 5, 0.16f}, {"Bullet", false, 6, 0.06f},
};

/// The Dojo room, with the hero up on the left ledge, out of every line of fire in these tests.
Room Quiet()
{
    Room room = Room::Dojo();
    room.hero = {-3.5f, 3.5f};
    return room;
}

TEST(Flight, EveryShotEndsOnTheFirstWallOnItsRay)
{
    struct Aim {
        const char* name;
        Vec2 direction;
    };
    // From the weapon at (1.1, 0.5): the free ledge overhead, the left wall, and the left ledge from below.
    constexpr Aim Aims[] = {{"up, at the ledge", {0, 1}}, {"at the wall", {-1, 0}}, {"at the far ledge", {-1, 1}}};
    for (const Projectile& projectile : Projectiles) {
        for (const Aim& aim : Aims) {
            SCOPED_TRACE(fmt::format("{} {}", projectile.name, aim.name));
            // A new range for each shot, so that no earlier flight or moved weapon affects the
            // next.
            Range range(Quiet(), {{projectile.name, {1.5f, 0}, true}});
            const Vec3 from = range.GetWeapon().GetObject().GetPosition();
            const auto wall = Utils::Util::GetRaycastHit(from, Vec3{aim.direction, 0}, Layer::Wall);
            ASSERT_TRUE(wall);

            // A negative time means that the projectile did not end within the time allowed, so
            // the checks on place and time would mean nothing.
            const float time = range.FireAtWall(0, aim.direction);
            ASSERT_GE(time, 0) << "it never ended";
            EXPECT_LE(glm::distance(range.GetEnd(), wall->point), projectile.reach + 0.1f);
            if (projectile.arc) {
                // An arc takes the same time whatever its length.
                EXPECT_NEAR(time, 1 / projectile.speed, 0.2f / projectile.speed + 2 * Frame);
            } else {
                // The earliest end is when the front of the trigger touches the wall, the latest
                // when the centre gets there. For a rocket with a wall 2 units away that is 1.84 /
                // 5 = 0.368 to 2 / 5 = 0.4 seconds, with two frames of slack at both ends.
                EXPECT_GE(time, (wall->distance - projectile.reach) / projectile.speed - 2 * Frame);
                EXPECT_LE(time, wall->distance / projectile.speed + 2 * Frame);
            }
            EXPECT_FALSE(range.GetEnemy(0).isDead) << "killed by its own weapon";
            EXPECT_FALSE(range.GetHero().isDead);
        }
    }
}

TEST(Flight, AShotThatFindsNoWallStaysInTheHand)
{
    for (const Projectile& projectile : Projectiles) {
        SCOPED_TRACE(projectile.name);
        Range range(Quiet(), {{projectile.name, {1.5f, 0}, true}});
        auto& weapon = range.GetWeapon();
        const Vec3 before = weapon.GetObject().GetPosition();
        // Straight into the depth of the scene, and no direction at all. Both go to the same
        // weapon, so the first must leave it ready for the second.
        for (const Vec3 direction : {Vec3{0, 0, 1}, Vec3{0}}) {
            weapon.Shoot(direction, before);
            range.GetArena().RunFor(0.5f);
            EXPECT_TRUE(weapon.isReady);
            EXPECT_FALSE(weapon.isRelease);
            EXPECT_LT(glm::distance(weapon.GetObject().GetPosition(), before), 0.01f);
        }
    }
}

TEST(Flight, AnArcEndsEvenWhenItsWallIsGone)
{
    for (const char* name : {"Bomb", "Spear"}) {
        SCOPED_TRACE(name);
        Range range(Quiet(), {{name, {1.5f, 0}, true}});
        auto& weapon = range.GetWeapon();
        const Vec3 from = weapon.GetObject().GetPosition();
        const auto ledge = Utils::Util::GetRaycastHit(from, Up, Layer::Wall);
        ASSERT_TRUE(ledge);
        weapon.Shoot(Up, from);
        // Switched off only after the shot, which needs the ledge to find its wall. With nothing
        // left to touch, the arc must still end where the ledge was hit by the ray.
        ledge->collider->GetObject().SetActive(false);
        EXPECT_GE(range.RunUntilEnded(0, 3), 0) << "it would hang in the air for ever, and its thrower wait for it";
        EXPECT_LT(glm::distance(range.GetEnd(), ledge->point), 0.05f);
    }
}

TEST(Flight, AProjectileMadeReadyIsBackInTheHandOrHidden)
{
    constexpr float GrowBack = 0.5f;
    for (const Projectile& projectile : Projectiles) {
        SCOPED_TRACE(projectile.name);
        Range range(Quiet(), {{projectile.name, {1.5f, 0}, true}});
        auto& weapon = range.GetWeapon();
        Object& object = weapon.GetObject();
        // How the weapon is held is noted before the first shot, since flying changes its parent
        // and its pose. Prepare must bring back the same state, and a weapon that is hidden in the
        // hand must be hidden again.
        const bool hidden = !object.IsActiveSelf();
        const Pose held = object.GetLocalPose();
        Object* const hand = object.GetParent();

        ASSERT_GE(range.FireAtWall(0, {-1, 0}), 0);
        EXPECT_NE(object.GetParent(), hand) << "it flies in the level, not in the hand";
        weapon.Prepare();
        EXPECT_TRUE(weapon.isReady);
        EXPECT_FALSE(weapon.isRelease || weapon.isDestroy);
        EXPECT_EQ(object.IsActiveSelf(), !hidden);
        // The checks on hand, pose and growth below apply only to a weapon that is seen in the
        // hand.
        if (hidden)
            continue;
        EXPECT_EQ(object.GetParent(), hand);
        EXPECT_LT(glm::distance(object.GetLocalPosition(), held.position), 1e-4f);
        EXPECT_LT(glm::length(object.GetLocalScale()), 0.01f) << "it grows back";
        // After 0.25 of the 0.5 seconds it is still growing, so the shot below has to complete its
        // size by itself.
        range.GetArena().RunFor(GrowBack / 2);
        // Fired while it grows, it is at once at its full size.
        weapon.Shoot(Up, object.GetPosition());
        EXPECT_LT(glm::distance(object.GetLocalScale(), held.scale), 1e-4f);
        range.RunUntilEnded(0, 5);
        weapon.Prepare();
        // This time it grows without a shot, and the extra 0.1 seconds lets it finish before its
        // size is compared.
        range.GetArena().RunFor(GrowBack + 0.1f);
        EXPECT_LT(glm::distance(object.GetLocalScale(), held.scale), 1e-4f);
    }
}

TEST(Flight, AShotFiredAgainMidFlightGoesAllTheWay)
{
    // A pistol makes each bullet ready just before it fires it, whether or not the last flight has ended.
    Range range(Room::Hall(), {{"Bullet", {0, 0}}});
    auto& bullet = range.GetWeapon();
    // Noted before the first shot, because both flights start here and the bullet itself moves
    // away.
    const Vec3 muzzle = bullet.GetObject().GetPosition();
    // Both well over the hero's head.
    bullet.Shoot({1, 0.4f, 0}, muzzle);
    range.GetArena().RunFor(0.3f);
    bullet.Prepare();
    // Ending the first flight early left the bullet out in the room, so it is put back at the
    // muzzle by hand.
    bullet.GetObject().SetPosition(muzzle);
    bullet.Shoot({-1, 0.4f, 0}, muzzle);
    // The two flights go opposite ways, so an end kept from the first one would stop the bullet
    // far from the left wall.
    ASSERT_GE(range.RunUntilEnded(0, 5), 0);
    EXPECT_LT(range.GetEnd().x, Room::Hall().Inside().from.x + 0.2f) << "cut short where the first flight ended";
}

} // namespace
} // namespace WeaponTests
