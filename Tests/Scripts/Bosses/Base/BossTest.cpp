#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Managers/GameManager.h"
#include "Tests/Scripts/Bosses/Base/BossArena.h"

#include <algorithm>

using namespace Engine;

namespace BossTests {
namespace {

constexpr float Near = 0.01f;

void ExpectAt(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
}

bool IsStruck(const TestBoss& boss)
{
    return !boss.GetCollider()->IsEnabled();
}

TEST_F(BossArena, ASurvivedHitDropsItThenItTeleportsShieldedAndTurned)
{
    Stage();
    TestBoss& boss = GetBoss();
    auto& property = GetProperty();
    const bool facing = boss.isFlip;
    ExpectAt(GetBossPosition(), {1.5f, 0});

    boss.AddDamage();
    EXPECT_EQ(property.currentHp, 2);
    EXPECT_TRUE(property.isMoving);
    // Down as a ragdoll where it was struck, out of the kunai's reach, until it gets up 0.125 s on.
    RunFor(0.1f);
    EXPECT_TRUE(IsStruck(boss));
    ExpectAt(GetBossPosition(), {1.5f, 0});
    EXPECT_EQ(boss.arrivals, 0);

    RunFor(0.14f);
    ExpectAt(GetBossPosition(), {-1.5f, 3.5f});
    ExpectAt(Vec2{property.GetCurrentMovePosition()}, {-1.5f, 3.5f});
    EXPECT_FALSE(IsStruck(boss));
    EXPECT_FALSE(property.isMoving);
    EXPECT_TRUE(property.invulnerable);
    EXPECT_TRUE(Find("Bubble").IsActive());
    EXPECT_NE(boss.isFlip, facing);
    EXPECT_EQ(boss.arrivals, 1);

    // The shield holds until 3 s from the hit: a hit before then changes nothing.
    RunFor(2.5f);
    boss.AddDamage();
    EXPECT_EQ(property.currentHp, 2);
    EXPECT_TRUE(property.invulnerable);
    RunFor(0.25f);
    EXPECT_FALSE(property.invulnerable);
    EXPECT_FALSE(Find("Bubble").IsActive());

    // The next hit goes on to the next point, and turns it back again.
    boss.AddDamage();
    RunFor(0.3f);
    ExpectAt(GetBossPosition(), {2, 7});
    EXPECT_EQ(boss.isFlip, facing);
    EXPECT_EQ(boss.arrivals, 2);
}

TEST_F(BossArena, TheLastHitKillsItWhereItStandsAndWinsTheLevel)
{
    for (const int hp : {1, 3}) {
        SCOPED_TRACE(hp);
        Stage({.hp = hp});
        TestBoss& boss = GetBoss();
        for (int hit = 1; hit < hp; ++hit) {
            boss.AddDamage();
            RunFor(3.1f);
        }
        const Vec2 lastPoint = GetBossPosition();
        boss.AddDamage();
        EXPECT_TRUE(boss.isDead);
        EXPECT_EQ(GetProperty().currentHp, 0);
        EXPECT_FALSE(Find("Hud/Dial").IsActive());
        RunFor(1);
        ExpectAt(GetBossPosition(), lastPoint);
        EXPECT_EQ(boss.arrivals, hp - 1);
        // Its streak goes at once, and does not fade behind the body.
        const Drawable* trail = Find("Trail").GetComponent<TrailRenderer>();
        EXPECT_EQ(std::ranges::count(Drawable::All(), trail), 0) << "the streak is still drawn";
        for (const Ref<Ui::Boss::BossHpItem>& segment : GetBar().GetItems())
            EXPECT_FLOAT_EQ(segment->GetFill(), 0);
        EXPECT_TRUE(Managers::GameManager::Instance->finishLevel);
        EXPECT_FALSE(GetHero().isDead);

        // Hits on the dead boss change nothing.
        boss.AddDamage();
        RunFor(0.3f);
        EXPECT_EQ(GetProperty().currentHp, 0);
        ExpectAt(GetBossPosition(), lastPoint);
    }
}

TEST_F(BossArena, ABossThatWasHitBeforeHangsInItsLastPoseForATenthOfASecondThenFalls)
{
    // Its second point is in the air, so that there is room below it to fall.
    Stage({.hp = 2, .points = {{1.5f, 0}, {3.2f, 8}}});
    TestBoss& boss = GetBoss();
    boss.AddDamage();
    RunFor(3.1f);
    boss.AddDamage();
    ASSERT_TRUE(boss.isDead);
    const Vec2 hanging = GetRootPosition();
    RunFor(0.09f);
    ExpectAt(GetRootPosition(), hanging);
    RunFor(0.5f);
    EXPECT_LT(GetRootPosition().y, hanging.y - 0.2f);
}

TEST_F(BossArena, WithNoPointLeftItComesBackWhereItStandsAndFightsOn)
{
    Stage({.hp = 3, .points = {{1.5f, 0}, {-1.5f, 3.5f}}});
    TestBoss& boss = GetBoss();
    for (const Vec2 expected : {Vec2{-1.5f, 3.5f}, Vec2{-1.5f, 3.5f}}) {
        boss.AddDamage();
        RunFor(0.3f);
        ExpectAt(GetBossPosition(), expected);
        EXPECT_FALSE(IsStruck(boss)) << "it must still be within the kunai's reach";
        RunFor(2.8f);
    }
    EXPECT_EQ(boss.arrivals, 2);
    EXPECT_FALSE(GetProperty().invulnerable);
    boss.AddDamage();
    EXPECT_TRUE(boss.isDead);
}

TEST_F(BossArena, TheKunaiWoundsABossAndFindsNothingToHitUntilItIsBack)
{
    Stage();
    TestBoss& boss = GetBoss();
    // Along the floor at the boss's chest, on through it to the wall behind.
    Game().Throw({1, 0.05f});
    ASSERT_GE(Game().RunUntil([&] { return boss.kunaiHits > 0; }, 2), 0);
    EXPECT_EQ(GetProperty().currentHp, 2);
    EXPECT_FALSE(boss.isDead);
    // However the kunai bounces about meanwhile, it takes no second hit point.
    RunFor(2.5f);
    EXPECT_EQ(GetProperty().currentHp, 2);
    ExpectAt(GetBossPosition(), {-1.5f, 3.5f});
}

TEST_F(BossArena, ARetryOrReviveInTheMiddleOfATeleportLeavesAWinnableFight)
{
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "revive");
        Stage();
        GetBoss().AddDamage();
        GetProperty().RunCountDown(1);
        RunFor(0.15f);
        ASSERT_TRUE(GetProperty().isMoving);
        if (retry) {
            Retry();
            TestBoss& fresh = GetBoss();
            EXPECT_EQ(GetProperty().currentHp, 3);
            EXPECT_FALSE(GetProperty().invulnerable);
            EXPECT_FALSE(GetProperty().isMoving);
            ExpectAt(GetBossPosition(), {1.5f, 0});
            for (const Ref<Ui::Boss::BossHpItem>& segment : GetBar().GetItems())
                EXPECT_FLOAT_EQ(segment->GetFill(), 1);
            // What the old boss had started finds nothing when it comes due.
            RunFor(3.5f);
            EXPECT_EQ(fresh.arrivals, 0);
            EXPECT_FALSE(GetProperty().invulnerable);
        } else {
            GetHero().SetDead();
            RunFor(0.5f);
            Managers::GameManager::Instance->Revive();
            RunFor(3);
            EXPECT_EQ(GetBoss().arrivals, 1);
            ExpectAt(GetBossPosition(), {-1.5f, 3.5f});
            EXPECT_FALSE(GetProperty().invulnerable);
        }
        for (int hit = 0; hit < 3; ++hit) {
            GetBoss().AddDamage();
            RunFor(3.1f);
        }
        EXPECT_TRUE(GetBoss().isDead);
        EXPECT_TRUE(Managers::GameManager::Instance->finishLevel);
    }
}

} // namespace
} // namespace BossTests
