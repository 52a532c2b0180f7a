/*
 * Checks which way enemies and bosses face, and which animations and skins a harmless enemy takes.
 * Most tests open a real level; one builds a small room for each enemy template found in the
 * content folder, so new templates are covered without a change here. Facing is read from the
 * rotation of an object, and the sign of its x component is compared with the direction to the
 * hero or with an earlier facing.
 */
#include "App/Settings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Files.h"
#include "Engine/Graphics/Material.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Managers/LevelManager.h"
#include "Tests/Scripts/Characters/InLevel.h"
#include "Tests/Support/Arena.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

using namespace Engine;
using Testing::InLevel;

namespace {

float FacingX(const Characters::Enemy& enemy)
{
    // Positive when the enemy looks toward +x and negative toward -x; only the sign matters to the
    // callers.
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
            // The product is positive when both point the same way: an enemy to the right of the
            // hero has a negative distance to him and must have a negative facing.
            EXPECT_GT(FacingX(*enemy) * towardHero, 0);
            EXPECT_EQ(enemy->isFlip, FacingX(*enemy) < 0) << "the flipped facing is toward -x";

            const bool flip = enemy->isFlip;
            // Flip takes the facing to have and does not toggle, so passing the first value again
            // brings the enemy back.
            enemy->Flip(!flip);
            EXPECT_EQ(enemy->isFlip, !flip);
            EXPECT_LT(FacingX(*enemy) * towardHero, 0) << "flipped, he turns his back";
            enemy->Flip(flip);
            EXPECT_GT(FacingX(*enemy) * towardHero, 0);
        }
    }
}

/// What shows which way it looks: a boss turns its model and not itself.
const Object& Model(const Characters::Enemy& enemy)
{
    // The model is the object that carries the animator, at or below the enemy's own object.
    return enemy.GetObject().GetComponentBelow<Engine::Animator>()->GetObject();
}

float ModelFacingX(const Characters::Enemy& enemy)
{
    return (Model(enemy).GetRotation() * Forward).x;
}

TEST_F(InLevel, EveryBossLooksTheOtherWayWhenItArrivesFromItsFirstHit)
{
    // The attempt has not begun, so none aims at the hero yet; but the storm ninja's charge begins on every arrival,
    // and it begins by turning to face him.
    struct Case {
        int level;
        bool facesHero;
    };
    for (const auto [level, facesHero] : {Case{6, false}, Case{12, false}, Case{18, false}, Case{24, false},
                                          Case{30, true}, Case{36, false}, Case{42, false}}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Open(level);
        for (Characters::Enemy* enemy : Enemies()) {
            // Ordinary enemies of the level fail this cast and are passed over.
            auto* boss = dynamic_cast<Characters::EnemyProperties::IBoss*>(enemy);
            if (!boss)
                continue;
            const float facing = ModelFacingX(*enemy);
            // With a facing of zero the product below could not show a turn.
            ASSERT_NE(facing, 0);
            boss->AddDamage();
            RunFor(0.3);
            // Measured after the arrival, because the boss may stand elsewhere by then.
            const float towardHero = Hero().GetObject().GetPosition().x - enemy->GetObject().GetPosition().x;
            // Negative means a pass in both cases. A boss that looked toward +x must now look
            // toward -x, so the product of the two is below zero; one that faces the hero has the
            // sign of the distance to him, which the minus turns round.
            EXPECT_LT(ModelFacingX(*enemy) * (facesHero ? -towardHero : facing), 0) << "it kept the facing it had";
        }
    }
}

TEST(Enemy, EveryEnemyTellsWhichOfItsFacingsItStartsWithOnEitherSide)
{
    // Turning it to the facing that it believes it has changes nothing that can be seen.
    const std::filesystem::path content = App::Settings::Defaults().runtime.contentFolder;
    std::vector<std::string> enemies;
    for (const auto& file : std::filesystem::recursive_directory_iterator(content)) {
        // The extension is tested first, so only YAML files are read; the key in the text marks a
        // file as an enemy with facings.
        if (file.path().extension() == ".yaml" &&
            Engine::ReadFile(file.path()).find("faceRotations:") != std::string::npos)
            enemies.push_back(std::filesystem::relative(file.path(), content).replace_extension().generic_string());
    }
    // A search that finds too little fails here instead of passing with hardly anything tested.
    ASSERT_GE(enemies.size(), 20U);
    for (const std::string& name : enemies) {
        for (const char* facing : {"left", "right"}) {
            SCOPED_TRACE(fmt::format("{} facing {}", name, facing));
            Testing::Room room = Testing::Room::Hall();
            room.hero = {-5, 0};
            room.extra = fmt::format("  - {{template: {}, at: [2, 0], facing: {}}}\n", name, facing);
            Testing::Arena arena(room, 60);
            Characters::Enemy& enemy = *Managers::LevelManager::Instance->currentEnemies.front();
            const Object& model = Model(enemy);
            const Quat before = model.GetRotation();
            enemy.Flip(enemy.isFlip);
            // A rotation and its negated quaternion turn a model the same way, hence the absolute
            // value. The limit allows a turn of about 1.6 degrees.
            EXPECT_GT(std::abs(glm::dot(model.GetRotation(), before)), 0.9999f);
        }
    }
}

TEST_F(InLevel, AHarmlessEnemyPlaysItsVariantsUntilItDies)
{
    // Seconds of game time, long enough for each variant of a show to come up at least once.
    constexpr double Watch = 8;
    struct Case {
        const char* placement;
        std::set<std::string> plays;
    };
    Open(3);
    for (const Case& each : {
             Case{"animation: ~", {"Rest"}},
             Case{"animation: Speak, components: [HarmLessEnemy: {changeAnimations: false}]", {"Speak 1"}},
             Case{"animation: Dance", {"Dance 1", "Dance 2"}},
             Case{"animation: LookAround", {"LookAround 1", "LookAround 2"}},
         }) {
        SCOPED_TRACE(each.placement);
        Characters::HarmLessEnemy& enemy = Place(fmt::format("at: [1.8, 0], {}", each.placement));
        std::set<std::string> played;
        for (const double end = Clock::Get().GetGameTime() + Watch; Clock::Get().GetGameTime() < end;) {
            RunFrames(1);
            // Read after every frame, so that a state that shows only briefly is caught too. The
            // comparison below then fails on a missing variant as well as on an unexpected one.
            played.insert(enemy.Animator->GetState());
        }
        EXPECT_EQ(played, each.plays);

        // Whatever state he dies in must still be the current one after another 8 seconds.
        const std::string last = enemy.Animator->GetState();
        enemy.SetDead();
        RunFor(Watch);
        EXPECT_EQ(enemy.Animator->GetState(), last) << "dead, he plays nothing more";
        enemy.GetObject().Destroy();
    }
}

// A show with no clip once passed, and the enemy stood still; the fault is blamed where the level names the show.
TEST_F(InLevel, AHarmlessEnemysShowIsOneThatHisModelHasClipsFor)
{
    Open(3);
    for (const char* show : {"Jump", "Walk"}) {
        SCOPED_TRACE(show);
        try {
            // The line break puts the animation key on the second line of the placement, which is
            // the line that the expected message names.
            Place(fmt::format("at: [1.8, 0],\n  animation: {}", show));
            // Reached only when the placement does not throw.
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        ::testing::HasSubstr(fmt::format(
                            "placement:2: expected a show that the model has clips for (Dance, LookAround, Speak), "
                            "found \"{}\"",
                            show)));
        }
    }
}

TEST_F(InLevel, AHarmlessEnemyWearsOneOfItsSkins)
{
    constexpr int Crowd = 6;
    Open(3);
    // Skins are told apart by the address of their material, so two enemies in the same skin add
    // one entry.
    std::set<const Material*> worn;
    for (int i = 0; i < Crowd; ++i) {
        const Characters::HarmLessEnemy& enemy = Place("at: [1.8, 0]");
        const Material* material = enemy.GetObject().FindBelow("Rig")->GetComponent<MeshRenderer>()->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->colors.contains("tunic"));
        worn.insert(material);
    }
    // Two different skins among the six are enough, since separate draws may give the same one.
    EXPECT_GT(worn.size(), 1u) << "each draws his own";
}

} // namespace
