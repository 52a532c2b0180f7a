/*
 * Checks that an enemy raises an arm towards the hero, follows him and lowers it again. Aimable
 * does not hand the hero's chest to the solver but keeps a target object of its own, which copies
 * the chest's position, while it moves the solver's weight between 0 and 1 over the aim time. The
 * tests step a stage and measure the angle between the forearm and the chest.
 */
#include "Engine/Animation/AimSolver.h"
#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Characters::EnemyProperties::Aimable;

namespace PropertiesTests {
namespace {

/// Aims its right forearm, from the chest down.
constexpr const char* AimingArm = R"(  - Aimable
  - AimSolver:
      aim: Wrist_R
      axis: [0, -1, 0]
      links: [{bone: Chest_M, weight: 0.3}, {bone: Shoulder_R}, {bone: Elbow_R}]
)";

DummyRecipe Aimer(Vec2 at)
{
    return DummyRecipe("RangedDummy", at).Having(AimingArm);
}

/// Degrees between where the forearm points and the line from the wrist to `target`.
float AimError(const Dummy& dummy, const Vec3& target)
{
    // The forearm points along the wrist's local down, the same axis the solver is given in the
    // recipe above.
    const Object& wrist = *dummy.GetObject().FindBelow("Wrist_R");
    return AngleBetween(wrist.GetRotation() * Vec3{0, -1, 0}, target - wrist.GetPosition());
}

TEST(Aim, TheArmRisesToTheHeroAndTheEnemyTurnsWhenHePassesOver)
{
    constexpr float AimTime = 0.5f;
    Stage stage;
    Dummy& dummy = stage.Place(Aimer({0.3f, 0}));
    Aimable& aimable = *dummy.GetObject().GetComponent<Aimable>();
    const AimSolver& solver = *dummy.GetObject().GetComponent<AimSolver>();
    stage.RunFor(0.1f);
    EXPECT_FALSE(solver.IsEnabled()) << "the arm hangs until the aim begins";
    EXPECT_EQ(aimable.GetTarget(), nullptr);

    Object& chest = *stage.GetHero().chest;
    aimable.StartAim(&chest, AimTime);
    Object* clone = aimable.GetTarget();
    ASSERT_NE(clone, nullptr);
    // The target belongs to the level and not to the hero, so it does not share the fate of his
    // object.
    EXPECT_EQ(clone->GetParent(), &Managers::LevelManager::Instance->currentDynamicObjects->GetObject());
    stage.RunFor(AimTime / 2);
    // Halfway through, the weight has to lie strictly between, which rules out an arm that snaps
    // into place.
    EXPECT_GT(solver.positionWeight, 0.1f);
    EXPECT_LT(solver.positionWeight, 1);
    stage.RunFor(AimTime / 2 + 0.05f);
    EXPECT_FLOAT_EQ(solver.positionWeight, 1);
    EXPECT_LT(AimError(dummy, chest.GetPosition()), 3);

    // The hero crosses to the enemy's other side.
    const bool flip = dummy.isFlip;
    // The enemy stands at 0.3, so 1.5 puts the hero on his right. The turn has to come within 0.02
    // s, while the arm gets 0.3 s more to catch up.
    stage.GetHero().GetObject().SetPosition({1.5f, 0, 0});
    stage.RunFor(0.02f);
    EXPECT_EQ(dummy.isFlip, !flip);
    EXPECT_LT(glm::distance(clone->GetPosition(), chest.GetPosition()), 0.05f);
    stage.RunFor(0.3f);
    EXPECT_LT(AimError(dummy, chest.GetPosition()), 3);

    aimable.FinishAim(AimTime);
    stage.RunFor(AimTime + 0.05f);
    EXPECT_FLOAT_EQ(solver.positionWeight, 0);
    EXPECT_TRUE(solver.IsEnabled()) << "a lowered aim can be raised again at once";
    aimable.StartAim(&chest, AimTime);
    EXPECT_EQ(aimable.GetTarget(), clone) << "one stand-in serves every aim";

    aimable.Disable();
    EXPECT_FALSE(solver.IsEnabled());
}

TEST(Aim, AnAimOutlivesTheHeroItFollowed)
{
    Stage stage;
    Dummy& dummy = stage.Place(Aimer({0.3f, 0}));
    Aimable& aimable = *dummy.GetObject().GetComponent<Aimable>();
    aimable.StartAim(nullptr, 0.5f);
    EXPECT_EQ(aimable.GetTarget(), nullptr) << "with no hero there is nothing to aim at";

    aimable.StartAim(stage.GetHero().chest.Get(), 0.5f);
    stage.RunFor(0.2f);
    stage.GetHero().SetDead();
    stage.RunFor(1);
    ASSERT_TRUE(Managers::GameManager::Instance->finishLevel);
    // Read a second after the death, so the target has come to rest. The revived hero must not
    // draw it along.
    const Vec3 lastSeen = aimable.GetTarget()->GetPosition();
    Managers::GameManager::Instance->Revive();
    stage.RunFor(0.5f);
    ASSERT_NE(aimable.GetTarget(), nullptr);
    EXPECT_LT(glm::distance(aimable.GetTarget()->GetPosition(), lastSeen), 0.05f) << "it stays where he was";
}

} // namespace
} // namespace PropertiesTests
