/*
 * Checks whom a projectile kills, and how many limbs it cuts off, when it is fired at the hero's
 * chest in an open hall. Limbs are counted through the joints that are left on the body, so a cut
 * shows as a lower count. Other cases put bystanders in the line of fire, end the attempt before
 * the shot, or send the hero's own kunai against it. Enemy 0 is the thrower, and bystanders follow
 * from 1.
 */
#include "Engine/Physics/Joint.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Tests/Scripts/Weapons/Range.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace WeaponTests {
using namespace Testing;
namespace {

/// How many of its limbs still hang from a joint.
std::size_t CountJoints(const Characters::Character& character)
{
    return character.GetObject().FindBelow("Root_M")->GetComponentsBelow<Joint>().size();
}

/// The hall, with the hero in the middle and a thrower to one side of him.
Room Hall()
{
    Room room = Room::Hall();
    room.hero = {0, 0};
    return room;
}

struct Kill {
    const char* weapon;
    std::size_t limbsCut;
};

// The bullet kills without cutting, so the joint count must stay the same for it.
constexpr Kill Kills[] = {{"Shuriken", 3}, {"Kunai", 3}, {"Spear", 3}, {"Bomb", 3}, {"Rocket", 3}, {"Bullet", 0}};

TEST(Kill, EveryProjectileKillsTheHeroItMeetsFromEitherSide)
{
    // He starts with the kunai in his hand, which must not shield him.
    for (const Kill& kill : Kills) {
        for (const bool fromLeft : {false, true}) {
            SCOPED_TRACE(fmt::format("{} from the {}", kill.weapon, fromLeft ? "left" : "right"));
            // The thrower stands 3 units to one side and faces the hero: at -3 looking right, or
            // at 3 looking left.
            Range range(Hall(), {{kill.weapon, {fromLeft ? -3.0f : 3.0f, 0}, !fromLeft}});
            ASSERT_TRUE(Managers::WeaponManager::Instance->GetCurrentHeroWeapon().isGrabbed);
            // Counted before the shot, as the limbs lost are the difference between this and the
            // count afterwards.
            const std::size_t joints = CountJoints(range.GetHero());
            range.FireAtHero(0);
            range.RunUntilEnded(0, 4);
            EXPECT_TRUE(range.GetHero().isDead);
            EXPECT_EQ(joints - CountJoints(range.GetHero()), kill.limbsCut);
            EXPECT_FALSE(range.GetEnemy(0).isDead) << "killed by its own weapon";
        }
    }
}

TEST(Kill, OnceTheAttemptHasEndedNoProjectileKillsTheHero)
{
    for (const Kill& kill : Kills) {
        SCOPED_TRACE(kill.weapon);
        Range range(Hall(), {{kill.weapon, {3, 0}, true}});
        // Set before firing. The projectile must still end its flight, and only the killing is
        // held back.
        Managers::GameManager::Instance->finishLevel = true;
        range.FireAtHero(0);
        EXPECT_GE(range.RunUntilEnded(0, 4), 0);
        EXPECT_FALSE(range.GetHero().isDead);
    }
}

TEST(Kill, ANinjaWeaponCutsDownEveryoneOnItsLineAndABulletOnlyTheHero)
{
    struct Case {
        const char* weapon;
        bool enemiesDie;
    };
    for (const Case& each : {Case{"Shuriken", true}, Case{"Kunai", true}, Case{"Bullet", false}}) {
        SCOPED_TRACE(each.weapon);
        // Thrower at 4, bystanders at 2.2 and 1.2, hero at 0: the shot meets both bystanders
        // before it reaches him.
        Range range(Hall(), {{each.weapon, {4, 0}, true}}, {{2.2f, 0}, {1.2f, 0}});
        range.FireAtHero(0);
        EXPECT_GE(range.RunUntilEnded(0, 4), 0);
        EXPECT_TRUE(range.GetHero().isDead);
        for (std::size_t bystander : {1, 2}) {
            EXPECT_EQ(range.GetEnemy(bystander).isDead, each.enemiesDie);
            if (each.enemiesDie) {
                EXPECT_EQ(CountJoints(range.GetEnemy(bystander)), 7U) << "three limbs cut loose";
            }
        }
        if (each.enemiesDie) {
            // The hero stands at 0, so an end beside the left wall shows that the weapon went on
            // through him.
            EXPECT_LT(range.GetEnd().x, Room::Hall().Inside().from.x + 0.3f) << "a ninja weapon flies on to its wall";
        }
    }
}

TEST(Kill, TheKunaiInFlightStopsAShotAndABlastItSetsOffSparesTheHero)
{
    for (const char* weapon : {"Shuriken", "Bullet", "Rocket", "Bomb"}) {
        SCOPED_TRACE(weapon);
        Room room = Hall();
        room.hero = {-6, 0};
        Range range(room, {{weapon, {-4.3f, 0}, true}});
        // The kunai is thrown to the right first, so it is already on its way along the line when
        // the shot comes from 1.7 units off.
        range.GetArena().Throw({1, 0});
        range.FireAtHero(0);
        EXPECT_GE(range.RunUntilEnded(0, 4), 0);
        // Half a second more, so that a death which follows the end of the flight would also be
        // seen.
        range.GetArena().RunFor(0.5f);
        EXPECT_FALSE(range.GetHero().isDead);
        EXPECT_GT(range.GetEnd().x, range.GetHero().GetObject().GetPosition().x + 0.2f) << "it reached him";
    }
}

} // namespace
} // namespace WeaponTests
