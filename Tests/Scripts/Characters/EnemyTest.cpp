#include "Engine/Graphics/Material.h"
#include "Tests/Scripts/Characters/InLevel.h"

#include <set>

using namespace Engine;
using Testing::InLevel;

namespace {

float FacingX(const Characters::Enemy& enemy)
{
    return (enemy.GetObject().GetRotation() * Forward).x;
}

TEST_F(InLevel, EveryEnemyStartsFacingTheHero)
{
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Open(level);
        const float heroX = Hero().GetObject().GetPosition().x;
        for (Characters::Enemy* enemy : Enemies()) {
            const float towardHero = heroX - enemy->GetObject().GetPosition().x;
            EXPECT_GT(FacingX(*enemy) * towardHero, 0);
            EXPECT_EQ(enemy->isFlip, FacingX(*enemy) < 0) << "the flipped facing is toward -x";

            const bool flip = enemy->isFlip;
            enemy->Flip(!flip);
            EXPECT_EQ(enemy->isFlip, !flip);
            EXPECT_LT(FacingX(*enemy) * towardHero, 0) << "flipped, he turns his back";
            enemy->Flip(flip);
            EXPECT_GT(FacingX(*enemy) * towardHero, 0);
        }
    }
}

TEST_F(InLevel, AHarmlessEnemyPlaysItsVariantsUntilItDies)
{
    constexpr double Watch = 8;
    struct Case {
        const char* placement;
        std::set<std::string> plays;
    };
    Open(3);
    for (const Case& each : {
             Case{"animation: Jump", {"Rest"}},
             Case{"animation: Speak, components: [HarmLessEnemy: {changeAnimations: false}]", {"Speak 1"}},
             Case{"animation: Dance", {"Dance 1", "Dance 2"}},
             Case{"animation: LookAround", {"LookAround 1", "LookAround 2"}},
         }) {
        SCOPED_TRACE(each.placement);
        Characters::HarmLessEnemy& enemy = Place(fmt::format("at: [1.8, 0], {}", each.placement));
        std::set<std::string> played;
        for (const double end = Clock::Get().GetGameTime() + Watch; Clock::Get().GetGameTime() < end;) {
            RunFrames(1);
            played.insert(enemy.Animator->GetState());
        }
        EXPECT_EQ(played, each.plays);

        const std::string last = enemy.Animator->GetState();
        enemy.SetDead();
        RunFor(Watch);
        EXPECT_EQ(enemy.Animator->GetState(), last) << "dead, he plays nothing more";
        enemy.GetObject().Destroy();
    }
}

TEST_F(InLevel, AHarmlessEnemyWearsOneOfItsSkins)
{
    constexpr int Crowd = 6;
    Open(3);
    std::set<const Material*> worn;
    for (int i = 0; i < Crowd; ++i) {
        const Characters::HarmLessEnemy& enemy = Place("at: [1.8, 0]");
        const Material* material = enemy.GetObject().FindBelow("Rig")->GetComponent<MeshRenderer>()->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->colors.contains("tunic"));
        worn.insert(material);
    }
    EXPECT_GT(worn.size(), 1u) << "each draws his own";
}

} // namespace
