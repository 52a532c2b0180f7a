#include "Engine/Physics/RigidBody.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Tests/Scripts/Weapons/Range.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;
using Weapons::EnemyWeapons::EnemyWeapon;

namespace WeaponTests {
using namespace Testing;
namespace {

bool IsFinite(const Vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Bullet's solver can blow up on a dropped kunai held against a ledge at several points, and once made the kunai's
// place no number at all: the same as a speed that is none.
TEST(Stray, ADroppedWeaponThatAPhysicsStepThrowsOutOfTheWorldStaysWhereItWas)
{
    constexpr float Settle = 4;
    Room room = Room::Hall();
    room.hero = {-6.5f, 0};
    Range range(room, {{"Kunai", {0, 0}}});
    const Ref<EnemyWeapon> weapon = &range.GetWeapon<EnemyWeapon>();
    range.GetEnemy(0).SetDead();
    range.GetArena().RunFor(Settle);
    ASSERT_TRUE(weapon->isDrop);
    const Vec3 rest = weapon->GetObject().GetPosition();

    for (const float wild : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(wild);
        weapon->GetRigidbody()->SetVelocity(Vec3{wild, 1, 0});
        range.GetArena().RunFor(0.5f);
        const Vec3 now = weapon->GetObject().GetPosition();
        ASSERT_TRUE(IsFinite(now) && IsFinite(weapon->GetObject().GetLocalPosition()));
        EXPECT_LT(glm::distance(now, rest), 0.3f);
        EXPECT_TRUE(IsFinite(weapon->GetRigidbody()->GetVelocity()));
    }
}

} // namespace
} // namespace WeaponTests
