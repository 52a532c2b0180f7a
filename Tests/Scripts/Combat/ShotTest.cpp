/*
 * Throws and teleports by pressing, dragging and releasing on the screen, and checks where the
 * kunai goes, which pose the hero takes and how long his wind-up lasts. World points pass through
 * the main camera to become finger positions, and the weapon's grabbed flag tells when the kunai
 * leaves the hand. The arena's own throw and teleport serve only to bring the hero into the air.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Scripts/AimController.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace CombatTests {
using namespace Testing;
namespace {

// The time scale expected while the hero aims: game time then passes at a tenth of its normal
// rate.
constexpr float SlowMotion = 0.1f;

// Asks the manager at each call, so a condition that is polled sees the weapon in use at that
// moment.
const Weapons::HeroWeapons::HeroWeapon& Kunai()
{
    return Managers::WeaponManager::Instance->GetCurrentHeroWeapon();
}

Vec2 ScreenOf(const Vec2& point)
{
    return Camera::Main()->WorldToScreen(point);
}

/// The way the model faces: +1 toward +x, -1 toward -x.
float Facing(const Characters::Hero& hero)
{
    const Object* model = hero.GetObject().FindChild("Model");
    // Turns the forward axis by the model's rotation and reads its x, so a model halfway through a
    // turn gives a value between -1 and 1. The hero must have a child of that name.
    return (model->GetRotation() * Forward).x;
}

TEST(Shot, BeforeTheFirstThrowATapThrowsTowardTheFingerAndAfterItOnlyTeleports)
{
    Arena arena(Room::Hall(), 60);
    // As far to the right as up, so the throw goes at 45 degrees and both parts of its unit
    // direction are the root of 0.5, about 0.71.
    const Vec2 finger = ScreenOf(arena.GetChest()) + Vec2{150, 150};

    // Held for two frames, the line is drawn from the chest toward the finger.
    arena.GetGame().Press(finger);
    arena.GetGame().RunFrames(2);
    arena.GetGame().Release();
    // The wind-up comes between the finger's release and the flight, so the flag is awaited and
    // not read at once.
    ASSERT_GE(arena.RunUntil([] { return !Kunai().isGrabbed; }, 1), 0) << "nothing was thrown";
    const Vec3 flight = Normalized(arena.GetKunaiBody().GetVelocity());
    EXPECT_NEAR(flight.x, std::sqrt(0.5f), 0.01f);
    EXPECT_NEAR(flight.y, std::sqrt(0.5f), 0.01f);

    // The same tap with the kunai out takes him to it and leaves him aiming in slow motion, with the kunai in hand.
    arena.RunFor(0.3f);
    const Vec2 kunai = arena.GetKunaiPosition();
    arena.GetGame().Press(finger);
    arena.GetGame().Release();
    arena.RunFor(0.1f);
    EXPECT_TRUE(Kunai().isGrabbed);
    EXPECT_LT(glm::distance(arena.GetChest(), kunai), 0.3f);
    EXPECT_TRUE(AimController::Instance->IsAiming());
    EXPECT_FLOAT_EQ(Clock::Get().GetTimeScale(), SlowMotion);
}

TEST(Shot, TheWindUpAndItsPoseFollowWhereHeStandsAndWhichWayHeThrows)
{
    struct Case {
        float fromUp; ///< Degrees, clockwise: 90 is to the right.
        bool fromTheAir;
        const char* pose;
        float facing;
        float windUp; ///< Seconds of game time.
    };
    // The angles lie close to where the pose changes: 55 and 65 on either side of the step from up
    // to level, -115 and 125 around the one from level to down. The sign decides the facing alone.
    for (const Case& each : {
             Case{-10, false, "Ground Shoot Up", -1, 0.2f},
             Case{55, false, "Ground Shoot Up", 1, 0.2f},
             Case{65, false, "Ground Shoot", 1, 0.2f},
             Case{-115, false, "Ground Shoot", -1, 0.2f},
             Case{125, false, "Ground Shoot Down", 1, 0.2f},
             Case{170, false, "Ground Shoot Down", 1, 0.2f},
             Case{90, true, "Air Shoot", 1, 0.15f},
             Case{-30, true, "Air Shoot Up", -1, 0.15f},
         }) {
        SCOPED_TRACE(fmt::format("{} degrees from up{}", each.fromUp, each.fromTheAir ? ", in the air" : ""));
        Arena arena(Room::Hall(), 60);
        if (each.fromTheAir) {
            // A throw straight up and a teleport after it leave the hero in the air. The teleport
            // has to be over before the gesture begins.
            arena.Throw({0, 1});
            arena.RunFor(0.3f);
            arena.Teleport();
            arena.RunUntil([&] { return !arena.GetHero().IsTeleporting(); }, 0.1f);
        }

        // The angle counts clockwise from up, so the sine gives x and the cosine y: 90 becomes (1,
        // 0) and -30 becomes (-0.5, 0.87).
        const Vec2 direction{std::sin(glm::radians(each.fromUp)), std::cos(glm::radians(each.fromUp))};
        const Driver::AimGesture gesture = Driver::AimGesture::For(ScreenOf(arena.GetChest()));
        arena.GetGame().Press(gesture.touch);
        arena.GetGame().Move(gesture.DragTo(direction));
        arena.GetGame().Move(gesture.DragTo(direction));
        arena.GetGame().Release();
        EXPECT_EQ(arena.GetHeroState(), each.pose);
        EXPECT_NEAR(Facing(arena.GetHero()), each.facing, 0.01f);

        const double released = Clock::Get().GetGameTime();
        ASSERT_GE(arena.RunUntil([] { return !Kunai().isGrabbed; }, 1), 0);
        // The flag is seen only between frames, so one frame of error is allowed: a wind-up of 0.2
        // s, 12 frames, may measure 11 to 13.
        EXPECT_NEAR(Clock::Get().GetGameTime() - released, each.windUp, 1.0 / 60);
    }
}

} // namespace
} // namespace CombatTests
