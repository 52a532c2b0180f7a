/*
 * Checks the timing and outcome of a melee attack by moving the hero in and out of a striker's
 * zone and reading the striker's notes. Each test builds its own stage, so no hero, clock reading
 * or note carries over between cases. The attack runs from wind-up through blow to recovery, and
 * the constants below must match the property's defaults, because the content sets only the
 * wind-up.
 */
#include "Scripts/Characters/EnemyProperties/Meleer.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Managers/GameManager.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::EnemyProperties::Meleer;

namespace PropertiesTests {
namespace {

constexpr double Frame = 1.0 / 60;
constexpr float WindUp = 0.5f;    ///< The enemy's own wind-up.
constexpr float DelayTime = 0.7f; ///< The default, from the wind-up to the blow.
constexpr float Recovery = 1.0f;  ///< The default, from the blow to the recovery.
constexpr Vec2 Post{1.5f, 0};     ///< Where the striker stands, facing left.
// The striker faces left, so the centre of its sphere lies at x = 1.5 - 0.55 = 0.95, and with a
// radius of 0.45 it spans 0.5 to 1.4. That takes in 0.9 and leaves -1.5 well clear.
constexpr Vec2 InReach{0.9f, 0};  ///< Inside its zone.
constexpr Vec2 OutOfReach{-1.5f, 0};

DummyRecipe Striker(std::string meleer = "{}")
{
    // The zone reaches half a unit in front of him, and meets nothing but the hero.
    return DummyRecipe("MeleeDummy", Post)
        .With(fmt::format("windUp: {}", WindUp))
        .Having(
            fmt::format("  - Meleer: {}\n  - SphereCollider: {{radius: 0.45, center: [0, 0.45, 0.55], trigger: true, "
                        "layer: AttackZone}}\n",
                        meleer));
}

void MoveHero(Stage& stage, Vec2 to)
{
    stage.GetHero().GetObject().SetPosition({to, 0});
}

TEST(Meleer, ItsBlowKillsTheHeroWhoStaysInItsZone)
{
    for (const bool staysInZone : {true, false}) {
        SCOPED_TRACE(staysInZone ? "stays" : "steps out during the wind-up");
        Stage stage;
        MeleeDummy& striker = stage.Place<MeleeDummy>(Striker());
        const Meleer& meleer = *striker.GetObject().GetComponent<Meleer>();
        stage.RunFor(0.5f);
        EXPECT_TRUE(striker.steps.empty()) << "nobody in reach";

        MoveHero(stage, InReach);
        stage.RunFor(0.2f);
        EXPECT_TRUE(meleer.inAttackZone);
        EXPECT_TRUE(meleer.isAttacking);
        // He leaves 0.2 s after he came in, well within the wind-up of 0.5 s.
        if (!staysInZone)
            MoveHero(stage, OutOfReach);
        // A whole attack takes 0.5 + 0.7 + 1.0 = 2.2 s and has already run for about 0.2 s, so
        // this leaves room for its end.
        stage.RunFor(WindUp + DelayTime + Recovery);
        EXPECT_EQ(stage.GetHero().isDead, staysInZone);
        if (!staysInZone) {
            EXPECT_FALSE(meleer.inAttackZone);
        }

        const std::vector<double> windUps = striker.TimesOf("wind-up");
        const std::vector<double> blows = striker.TimesOf("blow");
        const std::vector<double> recoveries = striker.TimesOf("recovery");
        ASSERT_EQ(windUps.size(), 1u);
        ASSERT_EQ(blows.size(), 1u);
        ASSERT_EQ(recoveries.size(), 1u) << "a miss runs to its end too";
        // The blow is due 1.2 s after the wind-up begins. Two frames of tolerance, about 0.033 s,
        // cover waits that end on a frame rather than at the exact moment.
        EXPECT_NEAR(blows[0] - windUps[0], WindUp + DelayTime, 2 * Frame);
        EXPECT_NEAR(recoveries[0] - blows[0], Recovery, 2 * Frame);
        EXPECT_FALSE(meleer.isAttacking);
    }
}

// The hero enters at 0 s, leaves at 0.2 s and is back at 0.3 s. With the reset a second wind-up is
// noted by 0.4 s; without it the first attack simply runs on. Either way there is one blow, since
// a reset attack is cut short before its blow at 1.2 s.
TEST(Meleer, SteppingBackIntoTheZoneStartsTheAttackAgainUnlessItIsToldNot)
{
    for (const auto& [reset, windUps] : {std::pair{true, 2u}, {false, 1u}}) {
        SCOPED_TRACE(reset ? "reset" : "no reset");
        Stage stage;
        // Doubled braces come out as single ones, giving {resetAttack: true} or {resetAttack:
        // false}.
        MeleeDummy& striker = stage.Place<MeleeDummy>(Striker(fmt::format("{{resetAttack: {}}}", reset)));
        MoveHero(stage, InReach);
        stage.RunFor(0.2f);
        MoveHero(stage, OutOfReach);
        stage.RunFor(0.1f);
        MoveHero(stage, InReach);
        stage.RunFor(0.1f);
        EXPECT_EQ(striker.TimesOf("wind-up").size(), windUps);
        stage.RunFor(WindUp + DelayTime + Recovery);
        EXPECT_EQ(striker.TimesOf("blow").size(), 1u);
        EXPECT_TRUE(stage.GetHero().isDead);
    }
}

TEST(Meleer, ARevivedHeroIsNotStruckWhereTheLastOneFell)
{
    Stage stage;
    MeleeDummy& striker = stage.Place<MeleeDummy>(Striker());
    MoveHero(stage, InReach);
    stage.RunFor(0.1f);
    ASSERT_EQ(striker.TimesOf("wind-up").size(), 1u);

    // Something else kills him in the zone, and a revive puts a new hero at the start, out of reach.
    stage.GetHero().SetDead();
    stage.RunFor(0.4f);
    ASSERT_TRUE(Managers::GameManager::Instance->finishLevel);
    Managers::GameManager::Instance->Revive();
    // The attack began about 0.5 s ago, so its blow at 1.2 s falls within this run. One blow must
    // be noted, which shows that it missed and was not merely called off.
    stage.RunFor(WindUp + DelayTime);
    ASSERT_EQ(striker.TimesOf("blow").size(), 1u);
    EXPECT_FALSE(striker.GetObject().GetComponent<Meleer>()->inAttackZone);
    // The hero is asked for again here, because the revive has put a new one in place.
    EXPECT_FALSE(stage.GetHero().isDead);
}

} // namespace
} // namespace PropertiesTests
