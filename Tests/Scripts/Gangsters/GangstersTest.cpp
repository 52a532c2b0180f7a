/*
 * Puts two kinds of gangster into a small walled room and checks what a thrown kunai, a patrol and
 * a retry do to them, then feeds the loader two incomplete templates. Street wraps a line of YAML
 * for the gangster into a room, the arena loads it, and FindInLevel reaches the live component
 * through the current level. The tests then throw with ThrowAt, step time through the arena and
 * read positions, death flags and the joints that CountJoints still finds. An arena has to be
 * built before anything is looked up, and a retry makes a new lookup necessary.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/Template.h"
#include "Engine/Physics/Joint.h"
#include "Scripts/Characters/Gangster/BaseBatGangster.h"
#include "Scripts/Characters/Gangster/ShieldGangster.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Tests/Support/Arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using Characters::Gangster::BaseBatGangster;
using Characters::Gangster::ShieldGangster;
using Weapons::EnemyWeapons::EnemyWeapon;

namespace {

constexpr int FramesPerSecond = 60;

/// A room 8 wide with a ledge high on the left to throw down from, and a harmless enemy at the ledge's far end, out
/// of every throw's way, so that no gangster's death wins the level.
Testing::Room Street(Vec2 hero, const std::string& gangster)
{
    Testing::Room room;
    // Each wall is a pair of opposite corners. The side walls reach half a unit into the floor and
    // the ceiling, and the ledge half a unit into the left wall, so the joins leave no gap; the
    // open space runs from x -4 to 4 and y 0 to 10.
    room.walls = {
        {{-8, -4}, {8, 0}},         // floor
        {{-8, 10}, {8, 14}},        // ceiling
        {{-8, -0.5f}, {-4, 10.5f}}, // left wall
        {{4, -0.5f}, {8, 10.5f}},   // right wall
        {{-4.5f, 3}, {0.4f, 3.5f}}, // the ledge
    };
    room.hero = hero;
    // Doubled braces are fmt's escape for literal ones, so the last {} is the one placeholder. The
    // gangster's text arrives finished and without its dash, which is added here.
    room.extra = fmt::format("  - {{template: Characters/HarmLessEnemy, at: [-3.6, 3.5]}}\n  - {}\n", gangster);
    return room;
}

// Searches below the current level's root at the time of the call, so after a retry it finds the
// new level's component. A missing one throws, which lets callers use the reference without a
// check.
template <class T>
T& FindInLevel()
{
    T* found = Managers::LevelManager::Instance->currentDynamicObjects->GetObject().GetComponentBelow<T>();
    if (!found)
        throw std::runtime_error("the level has none");
    return *found;
}

/// The joints still holding those bones to the body.
int CountJoints(Object& body, const std::vector<std::string>& names)
{
    // A joint is matched by the exact name of the object it sits on, so a name with a prefix
    // counts as a different one.
    return int(std::ranges::count_if(body.GetComponentsBelow<Joint>(), [&](const Ref<Joint>& joint) {
        return std::ranges::count(names, joint->GetObject().GetName()) > 0;
    }));
}

/// A throw from the hero's chest at a point `target` away from the enemy's root.
void ThrowAt(Testing::Arena& arena, const Characters::Enemy& enemy, Vec2 target)
{
    arena.Throw(Vec2{enemy.GetObject().GetPosition()} + target - arena.GetChest());
}

TEST(Gangsters, TheBinLidTurnsTheKunaiFromTheFrontButNotFromBehindOrAbove)
{
    struct Case {
        const char* from;
        Vec2 hero;
        float x; ///< Where he stands on the floor.
        const char* facing;
        Vec2 target; ///< From his feet.
        bool dies;
    };
    // The first two rows differ only in the way he faces. The hero throws from x -2 at a man at
    // 1.2, so facing left turns the lid towards the kunai and facing right turns his back to it.
    const Case cases[] = {
        {"front", {-2, 0}, 1.2f, "left", {0, 0.5f}, false},
        {"behind", {-2, 0}, 1.2f, "right", {0, 0.5f}, true},
        // From the end of the ledge, over the rim of the lid onto the back of his head.
        {"above", {0.3f, 3.5f}, 2.7f, "left", {0.25f, 0.6f}, true},
    };
    const std::vector<std::string> limbs = {"Shoulder_L", "Shoulder_R", "Head_M", "Hip_L", "Hip_R"};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.from);
        const std::string gangsterAt = fmt::format(
            "{{template: Characters/Gangster/ShieldGangster, at: [{}, 0], facing: {}}}", each.x, each.facing);
        Testing::Arena arena(Street(each.hero, gangsterAt), FramesPerSecond);
        ShieldGangster& gangster = FindInLevel<ShieldGangster>();
        Object& body = gangster.GetObject();
        EnemyWeapon& lid = *body.FindBelow("BinLid")->GetComponent<EnemyWeapon>();
        // All five joints must be found before the throw; otherwise a misspelt name could pass for
        // a lost limb in the count afterwards.
        ASSERT_EQ(CountJoints(body, limbs), 5);

        ThrowAt(arena, gangster, each.target);
        arena.RunFor(2);
        EXPECT_EQ(gangster.isDead, each.dies);
        EXPECT_FALSE(arena.GetHero().isDead);
        if (!each.dies) {
            EXPECT_LT(arena.GetKunaiPosition().x, body.GetPosition().x - 1) << "it bounced back off the lid";
            EXPECT_FALSE(lid.isDrop);
            continue;
        }
        EXPECT_EQ(CountJoints(body, limbs), 2) << "three of his unprefixed limbs come off";
        EXPECT_TRUE(lid.isDrop);
        EXPECT_EQ(lid.GetObject().GetParent(), &Managers::LevelManager::Instance->currentDynamicObjects->GetObject())
            << "the lid lies in the level, no longer his";
        // The zone is still found below the body, so it is switched off and not destroyed.
        EXPECT_FALSE(body.FindBelow("ShieldZone")->IsActive()) << "and turns nothing any more";
    }
}

TEST(Gangsters, TheBatGangsterWalksHisBeatThroughTheHeroWithoutStrikingAndStopsWhereHeDies)
{
    constexpr float Left = -1.5f;
    constexpr float Right = 1.5f;
    // His position is only sampled, so an end counts as reached within this distance: beyond 1.48
    // on the right, below -1.48 on the left.
    constexpr float Arrived = 0.02f;
    // The hero stands in the middle of the beat.
    Testing::Arena arena(Street({0, 0}, fmt::format("{{template: Characters/Gangster/BaseBatGangster, at: [{}, 0], "
                                                    "facing: right, patrol: [{}, {}]}}",
                                                    Left, Left, Right)),
                         FramesPerSecond);
    BaseBatGangster& gangster = FindInLevel<BaseBatGangster>();
    Object& body = gangster.GetObject();
    EnemyWeapon& bat = *body.FindBelow("Bat")->GetComponent<EnemyWeapon>();

    // Two full legs: from the start delay to the far end and back, with the pauses between.
    bool reachedRight = false;
    bool cameBack = false;
    std::set<std::string> played;
    arena.RunFor(20, [&] {
        const float x = body.GetPosition().x;
        // Both flags latch. He starts at the left end, so cameBack has to wait for reachedRight,
        // or the first sample would already set it.
        reachedRight = reachedRight || x > Right - Arrived;
        cameBack = cameBack || (reachedRight && x < Left + Arrived);
        played.insert(gangster.Animator->GetState());
        EXPECT_FALSE(arena.GetHero().isDead) << "he never swings";
    });
    EXPECT_TRUE(reachedRight);
    EXPECT_TRUE(cameBack);
    // The whole set is compared, so a single sample in some other state, such as a swing, fails
    // the test.
    EXPECT_EQ(played, (std::set<std::string>{"Idle", "Walk"}));

    // Caught mid-leg, he drops where he is.
    arena.RunUntil([&] { return gangster.Animator->GetState() == "Walk" && body.GetPosition().x > 0.5f; }, 8);
    ASSERT_EQ(gangster.Animator->GetState(), "Walk");
    ThrowAt(arena, gangster, {0, 0.5f});
    ASSERT_GE(arena.RunUntil([&] { return gangster.isDead; }, 2), 0);
    // Taken at the moment of death and compared after 5 s, time enough for a patrol that went on
    // to carry him away.
    const float fell = body.GetPosition().x;
    arena.RunFor(5);
    EXPECT_NEAR(body.GetPosition().x, fell, 1e-4f) << "the patrol no longer moves him";
    EXPECT_TRUE(bat.isDrop);
    EXPECT_EQ(bat.GetObject().GetParent(), &Managers::LevelManager::Instance->currentDynamicObjects->GetObject());
    // This rig's bones have a prefix in their names; the plain names used for the shield gangster
    // would match nothing here.
    EXPECT_EQ(CountJoints(body, {"orvelk_3D_rig:Shoulder_L", "orvelk_3D_rig:Shoulder_R", "orvelk_3D_rig:Head_M",
                                 "orvelk_3D_rig:Hip_L", "orvelk_3D_rig:Hip_R"}),
              2);
}

TEST(Gangsters, ARetryInTheMiddleOfAWalkAndAFallLeavesNothingBehind)
{
    // Street inserts this text as an argument and not as a format string, so its braces are
    // single.
    Testing::Room room =
        Street({-3, 0}, "{template: Characters/Gangster/BaseBatGangster, at: [-1, 0], patrol: [-1, 1]}");
    room.extra += "  - {template: Characters/Gangster/ShieldGangster, at: [2.5, 0], facing: left}\n";
    Testing::Arena arena(room, FramesPerSecond);
    // A Ref turns false once its target is gone, so these can be held across the retry and tested
    // afterwards, where a plain reference would dangle.
    Ref<BaseBatGangster> walker = &FindInLevel<BaseBatGangster>();
    Ref<ShieldGangster> guard = &FindInLevel<ShieldGangster>();
    ASSERT_GE(arena.RunUntil([&] { return walker->GetObject().GetPosition().x > -0.5f; }, 12), 0);
    Ref<EnemyWeapon> lid = guard->GetObject().FindBelow("BinLid")->GetComponent<EnemyWeapon>();
    guard->SetDeadAndDismemberedBody(guard->chest->GetPosition());
    // Three frames at 60 a second: the lid has been dropped, and the retry comes while the fall is
    // still under way.
    arena.RunFor(0.05f);
    ASSERT_TRUE(lid->isDrop);

    Managers::GameManager::Instance->Retry();
    arena.RunFor(1);
    EXPECT_FALSE(walker || guard || lid) << "the old ones went with the level";
    BaseBatGangster& fresh = FindInLevel<BaseBatGangster>();
    // One second into the new level he still stands exactly at his start, so the walk checked
    // below is a new one.
    EXPECT_FLOAT_EQ(fresh.GetObject().GetPosition().x, -1);
    EXPECT_FALSE(FindInLevel<ShieldGangster>().isDead);
    EXPECT_FALSE(FindInLevel<ShieldGangster>().GetObject().FindBelow("BinLid")->GetComponent<EnemyWeapon>()->isDrop);
    EXPECT_GE(arena.RunUntil([&] { return fresh.GetObject().GetPosition().x > -0.5f; }, 12), 0) << "and he walks again";
}

TEST(Gangsters, AGangsterWithoutHisPropertyIsRefusedAtLoad)
{
    struct Case {
        const char* type;
        const char* expected;
    };
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each :
         {Case{"BaseBatGangster", "a Movable beside it"}, Case{"ShieldGangster", "a Shieldable beside it"}}) {
        SCOPED_TRACE(each.type);
        // The component stands on the third line of this text, which is the line the error has to
        // name. The Chest child is supplied so that the missing neighbour is the only thing to
        // complain about.
        const std::string text =
            fmt::format("tag: Enemy\ncomponents:\n  - {}: {{chest: Chest}}\nchildren: [{{name: Chest}}]\n", each.type);
        try {
            Template bad("Bad", Node::Parse(text, "Bad.yaml"));
            // Records the failure without throwing, so the loop still goes on to the next type.
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(fmt::format("Bad.yaml:3: expected {}", each.expected)));
        }
    }
}

} // namespace
