/*
 * Checks when a ranged enemy winds up, throws and gets a new projectile, and what keeps it from
 * attacking. The dummy's notes give the enemy's side of the timing, and the flags of the missile
 * give the projectile's side; Flights turns those flags into moments on the same game clock. The
 * missile is looked up straight after placing, while it is still a child of the dummy, and the
 * reference is kept through its flight.
 */
#include "Scripts/Characters/EnemyProperties/Ranger.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeaponMissile.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::EnemyProperties::Ranger;
using Weapons::EnemyWeapons::EnemyWeaponMissile;

namespace PropertiesTests {
namespace {

constexpr double Frame = 1.0 / 60;
constexpr float CoolDown = 1.5f;   ///< The default, from the start of one attack to the next.
constexpr float DelayTime = 1.1f;  ///< The default, from the wind-up to the throw.
constexpr float NextMissile = 1.0; ///< From the landing to a new projectile in hand.

/// A blade held out clear of the body, so that it never cuts its thrower. Fast, so that a flight to the ceiling is
/// short.
constexpr const char* Blade = R"(  - name: Missile
    layer: EnemyWeapon
    at: [0, 0.5, 0.4]
    components:
      - NinjaWeapon: {speed: 10}
      - SphereCollider: {radius: 0.08, trigger: true}
)";

// The default shot goes straight up and so stays off the hero. `With` replaces the fields instead
// of adding to them, so a caller that passes its own has to name a direction again if it wants
// one.
DummyRecipe Thrower(Vec2 at, const std::string& fields = "shotDirection: [0, 1, 0]")
{
    return DummyRecipe("RangedDummy", at).With("enemyWeapon: Missile, " + fields).Having("  - Ranger\n").Holding(Blade);
}

/// Only while it is in the hand: once thrown, it flies under the level's content.
EnemyWeaponMissile& MissileOf(Dummy& dummy)
{
    return *dummy.GetObject().FindChild("Missile")->GetComponent<EnemyWeaponMissile>();
}

/// The moments at which its projectile left and came back, in seconds of game time.
struct Flights {
    std::vector<double> releases;
    std::vector<double> landings;
    std::vector<double> returns;

    // The flags stay up for many frames, so the sizes of the lists decide whether a flag is news.
    // A release makes them 1, 0, 0, the landing 1, 1, 0 and the return 1, 1, 1; only then can a
    // second release be recorded. It has to be called every frame, or a short-lived flag may be
    // missed.
    void Watch(const EnemyWeaponMissile& missile)
    {
        const double now = Clock::Get().GetGameTime();
        if (missile.isRelease && releases.size() == returns.size())
            releases.push_back(now);
        if (missile.isDestroy && landings.size() < releases.size())
            landings.push_back(now);
        if (missile.isReady && returns.size() < releases.size())
            returns.push_back(now);
    }
};

TEST(Ranger, WindsUpThrowsAndTakesANewProjectileOnItsTiming)
{
    constexpr float WindUp = 0.4f; ///< The enemy's own wind-up, which the delay follows.
    Stage stage;
    // Taken before the dummy exists, so that the first cool-down is measured from its placing.
    const double placed = Clock::Get().GetGameTime();
    Dummy& dummy = stage.Place(Thrower({0.3f, 0}, fmt::format("shotDirection: [0, 1, 0], windUp: {}", WindUp)));
    const EnemyWeaponMissile& missile = MissileOf(dummy);
    Flights flights;
    stage.RunFor(9, [&] { flights.Watch(missile); });

    // One attack notes "turn" twice, before the wind-up and before the throw. Index 0 and 1
    // therefore belong to the first attack, and index 2 opens the second.
    const std::vector<double> turns = dummy.TimesOf("turn");
    const std::vector<double> windUps = dummy.TimesOf("wind-up");
    const std::vector<double> throws = dummy.TimesOf("throw");
    ASSERT_GE(windUps.size(), 2u);
    ASSERT_GE(flights.returns.size(), 1u);
    EXPECT_GT(turns[0] - placed, CoolDown) << "the cool-down runs before the first attack too";
    EXPECT_NEAR(turns[1], throws[0], 1e-9) << "it turns to the hero again just before the throw";
    EXPECT_NEAR(windUps[0] - turns[0], 0.01, Frame + 1e-6);
    // The two waits add up: 0.4 + 1.1 = 1.5 s.
    EXPECT_NEAR(throws[0] - windUps[0], WindUp + DelayTime, 2 * Frame);
    EXPECT_NEAR(flights.releases[0], throws[0], Frame);
    EXPECT_NEAR(flights.returns[0] - flights.landings[0], NextMissile, 2 * Frame);
    // The next attack waits for both the cool-down and a projectile in hand.
    EXPECT_GE(windUps[1] - windUps[0], CoolDown);
    EXPECT_GE(turns[2], flights.returns[0]);
    // The later of the two conditions sets the start. The throw alone comes about 1.5 s after the
    // first turn, and the flight and the second for a new projectile follow, so here it is the
    // return that decides.
    EXPECT_LE(turns[2] - std::max(turns[0] + CoolDown, flights.returns[0]), 2 * Frame);
    EXPECT_EQ(dummy.GetObject().GetComponent<Ranger>()->attackDirection(), Up);
}

TEST(Ranger, AttacksOnlyWhileTheAttemptIsOnAndTheHeroIsInPlainSight)
{
    // With no wind-up of its own, the throw comes after about 1.5 + 1.1 = 2.6 s, and a new
    // projectile at 3.6 s at the earliest. At 3.5 s a thrower that attacked is therefore still
    // empty-handed, and `isReady` tells the cases apart.
    constexpr float Watch = 3.5f;
    struct Case {
        const char* name;
        Testing::Room room;
        Vec2 at;
        std::vector<Testing::Box> walls; ///< Besides the room's.
        bool screen;                     ///< Another enemy stands between them.
        bool notStarted;
        bool attacks;
    };
    for (const Case& each : {
             Case{"in plain sight", Testing::Room::Dojo(), {0.3f, 0}, {}, false, false, true},
             Case{"behind a wall",
                  Testing::Room::Dojo(),
                  {0.3f, 0},
                  {{{-1.3f, -0.5f}, {-0.8f, 2}}},
                  false,
                  false,
                  false},
             Case{"behind another enemy", Testing::Room::Dojo(), {0.3f, 0}, {}, true, false, false},
             Case{"off screen", Testing::Room::Hall(), {5, 0}, {}, false, false, false},
             Case{"before the attempt", Testing::Room::Dojo(), {0.3f, 0}, {}, false, true, false},
         }) {
        SCOPED_TRACE(each.name);
        Testing::Room room = each.room;
        room.walls.insert(room.walls.end(), each.walls.begin(), each.walls.end());
        Stage stage(room);
        // Set before the dummy is placed, so that no frame of its life runs with the attempt on in
        // the case that forbids it.
        Managers::GameManager::Instance->startLevel = !each.notStarted;
        Dummy& dummy = stage.Place(Thrower(each.at, "shotDirection: [0, 1, 0]"));
        const EnemyWeaponMissile& missile = MissileOf(dummy);
        if (each.screen)
            stage.Place(DummyRecipe("ShieldDummy", {-0.8f, 0}));
        stage.RunFor(Watch);
        const Managers::CameraManager& camera = *Managers::CameraManager::Instance;
        ASSERT_TRUE(camera.CheckObjectIsVisible(stage.GetHero().GetCollider()));
        // Checks the premise of the case: only the thrower at x = 5 is out of view, while the hero
        // is in view throughout.
        ASSERT_EQ(camera.CheckObjectIsVisible(dummy.GetCollider()), each.at.x < 1);
        EXPECT_EQ(!dummy.TimesOf("wind-up").empty(), each.attacks);
        EXPECT_EQ(missile.isReady, !each.attacks);
        if (each.notStarted) {
            // Its cool-down has not run meanwhile either.
            Managers::GameManager::Instance->startLevel = true;
            // Counted from the start of the attempt, 1.4 s is just short of the cool-down and 1.7
            // s just past it. Had the 3.5 s before counted, the wind-up would come at once.
            stage.RunFor(CoolDown - 0.1f);
            EXPECT_TRUE(dummy.TimesOf("wind-up").empty());
            stage.RunFor(0.3f);
            EXPECT_FALSE(dummy.TimesOf("wind-up").empty());
        }
    }
}

TEST(Ranger, AStoppedAttackResumesWithANewProjectileOnceTheLastHasLanded)
{
    Stage stage;
    Dummy& dummy = stage.Place(Thrower({0.3f, 0}));
    EnemyWeaponMissile& missile = MissileOf(dummy);
    Ranger& ranger = *dummy.GetObject().GetComponent<Ranger>();
    // Stopping is tried with the projectile in the air, since that is when a landing is still to
    // come with nobody waiting for it.
    ASSERT_GE(stage.RunUntil([&] { return missile.isRelease; }, 5), 0);

    ranger.StopAttack();
    stage.RunFor(5);
    EXPECT_TRUE(missile.isDestroy) << "it lands, and nobody takes a new one";
    EXPECT_FALSE(missile.isReady);
    EXPECT_EQ(dummy.TimesOf("wind-up").size(), 1u);

    ranger.StartAttack();
    // The landing is long past, so the usual second for a new projectile has run out already and
    // is not waited for again.
    const int frames = stage.RunUntil([&] { return missile.isReady; }, 1);
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 2) << "a projectile that has landed comes back at once";
    // The count includes the attack that was stopped, so 2 means one new wind-up, due within the
    // cool-down.
    ASSERT_GE(stage.RunUntil([&] { return dummy.TimesOf("wind-up").size() == 2; }, CoolDown + 0.1f), 0);
}

TEST(Ranger, ARetryOrARevivedAttemptEndsItsAttacks)
{
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "revive");
        Stage stage;
        Dummy& dummy = stage.Place(Thrower({0.3f, 0}));
        // A retry destroys the dummy, and the plain references to it and its missile are then no
        // longer valid. Only this Ref can be asked afterwards, and the others are used solely on
        // the revive path.
        const Ref<Dummy> thrower = &dummy;
        const EnemyWeaponMissile& missile = MissileOf(dummy);
        ASSERT_GE(stage.RunUntil([&] { return missile.isRelease; }, 5), 0);

        Managers::GameManager& game = *Managers::GameManager::Instance;
        if (retry) {
            game.Retry();
        } else {
            // A revive follows a death, so the hero is killed first and the level is given half a
            // second to react.
            stage.GetHero().SetDead();
            stage.RunFor(0.5f);
            game.Revive();
        }
        stage.RunFor(5);
        EXPECT_EQ(bool(thrower), !retry) << "a retry rebuilds the level without him";
        if (!retry) {
            // In 5 s the cool-down of 1.5 s could have run out three times over, so a count that
            // stays at 1 means that the attacks are off. The projectile has come back all the
            // same.
            EXPECT_EQ(dummy.TimesOf("wind-up").size(), 1u) << "a revived attempt has not been started";
            EXPECT_TRUE(missile.isReady);
        }
    }
}

} // namespace
} // namespace PropertiesTests
