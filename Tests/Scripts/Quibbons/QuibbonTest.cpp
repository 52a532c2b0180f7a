/*
 * Checks the Quibbons in full arenas: the animations they show off with, what falls and is cut
 * when they die, the shield, the loss of costume, a retry in mid-show and the errors for bad
 * content. Most tests write a placement into the room's YAML, build an Arena from it and fetch the
 * Quibbon from the level's list of enemies. What a test wants to follow through a death, such as
 * props or joints, has to be collected beforehand, because falling and cutting take it out from
 * under the body. References held as Ref also show whether an object has outlived a retry.
 */
#include "Scripts/Characters/EnemyProperties/Quibbon.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Engine/Physics/Joint.h"
#include "Scripts/Characters/Quibbon/ArmQuibbon.h"
#include "Scripts/Characters/Quibbon/GeneralQuibbon.h"
#include "Scripts/Characters/Quibbon/ShieldQuibbon.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Utils/Util.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Tests/Support/Arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using Characters::Quibbon::GeneralQuibbon;
using Managers::LevelManager;
using testing::HasSubstr;
using Weapons::EnemyWeapons::EnemyWeapon;

namespace QuibbonTests {
using namespace Testing;
namespace {

constexpr Vec2 Spot{1.5f, 0};

/// The dojo with one Quibbon placed by `placement`, and a harmless enemy up on the free ledge, out of every throw's
/// way, so that a Quibbon's death does not end the level.
Room WithQuibbon(std::string_view placement, Vec2 hero = {-2, 0})
{
    Room room = Room::Dojo();
    room.hero = hero;
    // The outer braces are literal, so the placement becomes an inline YAML mapping and must
    // itself be a list of "key: value" pairs.
    room.extra += fmt::format("  - {{{}}}\n", placement);
    room.extra += "  - {template: Characters/HarmLessEnemy, at: [2.2, 7]}\n";
    return room;
}

// The extra fields follow after a comma, which is left out when there are none: "ArmQuibbon" alone
// gives "template: Characters/Quibbon/ArmQuibbon, at: [1.5, 0]".
std::string Placement(std::string_view type, std::string_view more = "", Vec2 at = Spot)
{
    return fmt::format("template: Characters/Quibbon/{}, at: [{}, {}]{}{}", type, at.x, at.y, more.empty() ? "" : ", ",
                       more);
}

// Returns the first match in the level's order, so it is meant for rooms with a single Quibbon.
// The harmless bystander fails the cast and is passed over. With no match it throws, which fails
// the test at once.
GeneralQuibbon& FindQuibbon()
{
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies) {
        if (auto* quibbon = dynamic_cast<GeneralQuibbon*>(enemy.Get()))
            return *quibbon;
    }
    throw std::logic_error("no Quibbon in the level");
}

// Names the objects at or below the given one that carry a joint. Comparing the sets from before
// and after a death shows which limbs have come off.
std::set<std::string> JointNames(Object& object)
{
    std::set<std::string> names;
    for (const Ref<Joint>& joint : object.GetComponentsBelow<Joint>())
        names.insert(joint->GetObject().GetName());
    return names;
}

// Finds only what still hangs on the body, the shield included, so it has to be called before
// anything drops.
std::vector<Ref<EnemyWeapon>> Props(Object& object)
{
    return object.GetComponentsBelow<EnemyWeapon>();
}

// Gathers each animation state seen over 20 s. Comparing whole sets demands two things: every
// variant turns up at least once, and no other state, such as "Idle", ever does.
TEST(Quibbons, EachShowsOffWithTheVariantsOfItsState)
{
    constexpr float Watch = 20;
    struct Case {
        const char* type;
        const char* more;
        std::set<std::string> plays;
    };
    for (const Case& each : {
             Case{"GeneralQuibbon", "", {"Dance 1", "Dance 2", "Dance 3"}},
             Case{"ShieldQuibbon", "", {"Speak 1", "Speak 2"}},
             // Each leg ends in a look about, in place of "Idle".
             Case{"ArmQuibbon", "patrol: [0.5, 2.5]", {"LookAround 1", "LookAround 2", "Walk"}},
         }) {
        SCOPED_TRACE(each.type);
        Arena arena(WithQuibbon(Placement(each.type, each.more)), 60);
        GeneralQuibbon& quibbon = FindQuibbon();
        std::set<std::string> played;
        // Both bounds start from the spot where it is placed, x = 1.5, and widen with each frame;
        // the patrol should take them to 0.5 and 2.5.
        float least = Spot.x;
        float most = Spot.x;
        arena.RunFor(Watch, [&] {
            played.insert(quibbon.Animator->GetState());
            least = std::min(least, quibbon.GetObject().GetPosition().x);
            most = std::max(most, quibbon.GetObject().GetPosition().x);
        });
        EXPECT_EQ(played, each.plays);
        if (std::string_view(each.type) == "ArmQuibbon") {
            EXPECT_NEAR(least, 0.5f, 0.05f);
            EXPECT_NEAR(most, 2.5f, 0.05f);
        }
    }
}

// A new variant is picked when a leg ends. Without a patrol no leg ever ends, so the first pick
// has to last.
TEST(Quibbons, ThePatrollingOneKeepsToOneVariantUntilItsLegEnds)
{
    Arena arena(WithQuibbon(Placement("ArmQuibbon")), 60);
    GeneralQuibbon& quibbon = FindQuibbon();
    arena.RunFor(0.1f);
    const std::string first = quibbon.Animator->GetState();
    EXPECT_THAT(first, HasSubstr("LookAround "));
    // Inside the lambda a failed ASSERT_EQ leaves only that frame's call, and the run itself goes
    // on.
    arena.RunFor(10, [&] { ASSERT_EQ(quibbon.Animator->GetState(), first) << "with nowhere to walk, it stays"; });
}

// Kills each type twice, by kunai and by blast, and checks limbs and props. The kunai has to cut
// exactly the listed limbs, whereas the blast may cut fewer but none besides.
TEST(Quibbons, DieWithTheirCostumeFallingAndTheirListedLimbsCut)
{
    constexpr float Settle = 4;
    struct Case {
        const char* type;
        std::set<std::string> cut; ///< By the kunai.
        std::size_t props;         ///< The shield among them.
    };
    const std::string rig = "tarvik_3D_rig:";
    for (const Case& each : {
             Case{"GeneralQuibbon", {rig + "Head_M"}, 2},
             Case{"ArmQuibbon",
                  {rig + "Head_M", rig + "Shoulder_L", rig + "Shoulder_R", rig + "Wrist_L", rig + "Wrist_R"},
                  2},
             Case{"ShieldQuibbon", {rig + "Head_M"}, 2},
         }) {
        for (const bool byBlast : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", each.type, byBlast ? "blast" : "kunai"));
            // The shield one turns its back, so that the kunai gets through.
            Arena arena(WithQuibbon(Placement(each.type, "facing: right")), 60);
            GeneralQuibbon& quibbon = FindQuibbon();
            Object& body = quibbon.GetObject();
            // Props and joints are taken while it is whole. The Ref to each prop stays usable
            // after the prop has moved over to the level.
            const std::vector<Ref<EnemyWeapon>> props = Props(body);
            const std::set<std::string> joints = JointNames(body);
            ASSERT_EQ(props.size(), each.props);
            arena.RunFor(0.5f);

            if (byBlast) {
                // The blast goes off half a unit to its left and a little above the floor, at
                // (1.0, 0.3).
                Utils::Util::BombExplosion(Vec3{Spot + Vec2{-0.5f, 0.3f}, 0}, 1.5f, 10, false);
            } else {
                arena.Throw(Spot + Vec2{0, 0.45f} - arena.GetChest());
                // A timeout is not checked here, because the assertion on `isDead` below catches
                // it.
                arena.RunUntil([&] { return quibbon.isDead; }, 2);
            }
            ASSERT_TRUE(quibbon.isDead);
            std::set<std::string> cut;
            // What had a joint before and has none below the body now has been cut. The algorithm
            // needs both ranges sorted, which std::set guarantees.
            std::ranges::set_difference(joints, JointNames(body), std::inserter(cut, cut.begin()));
            if (byBlast)
                EXPECT_TRUE(std::ranges::includes(each.cut, cut)) << "only listed limbs come off";
            else
                EXPECT_EQ(cut, each.cut);

            Object& level = LevelManager::Instance->currentDynamicObjects->GetObject();
            for (const Ref<EnemyWeapon>& prop : props) {
                EXPECT_TRUE(prop->isDrop) << prop->GetObject().GetName();
                EXPECT_EQ(prop->GetObject().GetParent(), &level) << "it lies in the level, apart from the body";
            }
            // Time for the props to come down, so that the check below is on where they end up and
            // would notice one that had left the room.
            arena.RunFor(Settle);
            for (const Ref<EnemyWeapon>& prop : props) {
                const Vec2 at = prop->GetObject().GetPosition();
                EXPECT_TRUE(Room::Dojo().Inside().Contains(at, -0.02f))
                    << prop->GetObject().GetName() << " at " << at.x << ", " << at.y;
            }
        }
    }
}

// The hero is to the left in each case, so "left" turns the shield towards him and "right" the
// back. From the ledge the kunai is aimed at the head, 0.85 above the floor, instead of the chest
// at 0.45.
TEST(Quibbons, AShieldTurnsTheKunaiFromTheFrontAndItsBearerDiesFromBehindOrAbove)
{
    struct Case {
        const char* name;
        Vec2 hero;
        Vec2 at;
        const char* facing;
        bool dies;
    };
    for (const Case& each : {
             Case{"from the front", {-2, 0}, Spot, "left", false},
             Case{"from behind", {-2, 0}, Spot, "right", true},
             // Far enough off that the throw clears the end of the ledge.
             Case{"from above", {-0.7f, 3.5f}, {2.5f, 0}, "left", true},
         }) {
        SCOPED_TRACE(each.name);
        Arena arena(WithQuibbon(Placement("ShieldQuibbon", fmt::format("facing: {}", each.facing), each.at), each.hero),
                    60);
        GeneralQuibbon& bearer = FindQuibbon();
        arena.RunFor(0.5f);
        // At the head from above, at the chest otherwise.
        arena.Throw(each.at + Vec2{0, each.hero.y > 0 ? 0.85f : 0.45f} - arena.GetChest());
        float furthest = -10;
        arena.RunFor(1.5f, [&] { furthest = std::max(furthest, arena.GetKunaiPosition().x); });
        EXPECT_EQ(bearer.isDead, each.dies);
        if (!each.dies) {
            // The bearer stands at x = 1.5, so a kunai that was turned away never gets as far as
            // 1.2.
            EXPECT_LT(furthest, each.at.x - 0.3f) << "it glances off the shield";
        }
    }
}

// Wears a costume of known size and takes hit after hit, counting what is still worn. Which props
// fall is random, so only their number is compared.
TEST(Quibbons, AHitKnocksOffHalfTheCostumeAtRandomUntilNoneIsLeft)
{
    struct Case {
        int props;
        std::vector<int> wornAfterEachHit;
    };
    for (const Case& each : {
             Case{5, {3, 1, 0, 0}},
             Case{4, {2, 0, 0}},
             Case{1, {1, 1}},
         }) {
        SCOPED_TRACE(fmt::format("{} props", each.props));
        Arena arena(WithQuibbon(Placement("GeneralQuibbon")), 60);
        std::string names;
        std::string children = "overrides:\n  Head_M:\n    children:\n";
        for (int i = 0; i < each.props; ++i) {
            // Two props give the names "Bit0, Bit1" and two children of the head at heights 0.3
            // and 0.4. Names and children must agree, since the property refers to its props by
            // name.
            names += fmt::format("{}Bit{}", i == 0 ? "" : ", ", i);
            children += fmt::format("      - {{name: Bit{}, template: Characters/Quibbon/Prop, at: [0, {}]}}\n", i,
                                    0.3f + 0.1f * float(i));
        }
        const std::string yaml = fmt::format(
            "template: Characters/Quibbon/GeneralQuibbon\nat: [{}, 0]\ncomponents: [Quibbon: {{props: [{}]}}]\n{}",
            Spot.x, names, children);
        Object& level = LevelManager::Instance->currentDynamicObjects->GetObject();
        // This Quibbon is built by hand into a level that already holds another, so it is reached
        // through `object` and not through FindQuibbon.
        Object& object = level.AddChild(ObjectBuilder::Build(Node::Parse(yaml, "Costumed")));
        arena.RunFor(0.2f);
        auto& quibbon = *object.GetComponent<Characters::EnemyProperties::Quibbon>();
        // Its own pot and banner stay out of it.
        std::vector<Ref<EnemyWeapon>> props = Props(object);
        // Only the bits made above are in the property's list of props, so the others would spoil
        // the count.
        std::erase_if(props,
                      [](const Ref<EnemyWeapon>& prop) { return !prop->GetObject().GetName().starts_with("Bit"); });
        ASSERT_EQ(quibbon.GetPropsCount(), each.props);
        for (const int worn : each.wornAfterEachHit) {
            // The count stays that of the full costume, so each hit takes the same number: 5 / 2 =
            // 2 gives 3, 1 and then 0, the last hit finding only one. With a single prop 1 / 2 =
            // 0, and it is never knocked off.
            quibbon.DismemberedRandomProps(quibbon.GetPropsCount() / 2);
            EXPECT_EQ(std::ranges::count_if(props, [](const Ref<EnemyWeapon>& prop) { return !prop->isDrop; }), worn);
        }
    }
}

// Three Quibbons perform at once and two of them are killed shortly before the retry, so the old
// content is made up of living and dead enemies and of props lying loose in the level. All of it
// has to go.
TEST(Quibbons, ARetryInTheMiddleOfTheShowTakesAwayWhatFell)
{
    Room room = WithQuibbon(Placement("GeneralQuibbon"));
    room.extra += fmt::format("  - {{{}}}\n", Placement("ArmQuibbon", "patrol: [-1, 2]", {0, 0}));
    room.extra += fmt::format("  - {{{}}}\n", Placement("ShieldQuibbon", "", {2.2f, 6.5f}));
    Arena arena(room, 60);
    arena.RunFor(2.5f);
    std::vector<Ref<EnemyWeapon>> fallen;
    // A copy, because the level's own list holds the new enemies after the retry, while the old
    // ones still have to be checked.
    std::vector<Ref<Characters::Enemy>> before = LevelManager::Instance->currentEnemies;
    for (const Ref<Characters::Enemy>& enemy : before) {
        if (dynamic_cast<Characters::Quibbon::ArmQuibbon*>(enemy.Get()) ||
            dynamic_cast<Characters::Quibbon::ShieldQuibbon*>(enemy.Get())) {
            // Gathered before the kill, since the props leave the body with it.
            for (const Ref<EnemyWeapon>& prop : Props(enemy->GetObject()))
                fallen.push_back(prop);
            enemy->SetDead();
        }
    }
    arena.RunFor(0.3f);
    LevelManager::Instance->Retry();
    arena.RunFor(3);
    // A Ref turns false once its object is destroyed, so this would catch a prop left behind in
    // the level.
    for (const Ref<EnemyWeapon>& prop : fallen)
        EXPECT_FALSE(prop) << "it went with the old content";
    for (const Ref<Characters::Enemy>& enemy : before)
        EXPECT_FALSE(enemy);
    for (const Ref<Characters::Enemy>& enemy : LevelManager::Instance->currentEnemies)
        EXPECT_FALSE(enemy->isDead);
}

/// The line of the text on which `word` first stands, counting from 1.
int LineOf(const std::string& text, std::string_view word)
{
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(text.find(word)), '\n')) + 1;
}

// Builds a small enemy with one mistake in each case, and expects loading to fail with a message
// that names the source, the line of the component concerned and what was expected there.
TEST(Quibbons, BadContentIsRefusedWithItsFileAndLine)
{
    struct Case {
        const char* name;
        const char* type;
        bool hasProperty;
        std::vector<const char*> clips;
        const char* at; ///< The component on whose line the error stands.
        const char* expected;
    };
    const std::vector<const char*> fine{"Idle", "Walk", "Dance 1", "Dance 2"};
    Arena arena(WithQuibbon(Placement("GeneralQuibbon")), 60);
    // The first three cases leave out a component that the type needs beside it. The others
    // concern the clips for the show "Dance", which have to be numbered from 1 without a gap: a
    // missing "Dance 2", a bare "Dance" and a "Rain Dance" are each refused, as is a model with no
    // such clip.
    for (const Case& each : {
             Case{"no property", "GeneralQuibbon", false, fine, "GeneralQuibbon", "a Quibbon beside it"},
             Case{"no patrol", "ArmQuibbon", true, fine, "ArmQuibbon", "a Movable beside it"},
             Case{"no shield", "ShieldQuibbon", true, fine, "ShieldQuibbon", "a Shieldable beside it"},
             Case{"a gap", "GeneralQuibbon", true, {"Dance 1", "Dance 3"}, "Quibbon", "clips named \"Dance 1\" to"},
             Case{"a bare name", "GeneralQuibbon", true, {"Dance", "Dance 1"}, "Quibbon", "clips named"},
             Case{"a show with no clip",
                  "GeneralQuibbon",
                  true,
                  {"Idle", "Speak 1", "Walk"},
                  "Quibbon",
                  "a show that the model has clips for (Speak), found \"Dance\""},
             Case{"another clip with the name",
                  "GeneralQuibbon",
                  true,
                  {"Dance 1", "Dance 2", "Rain Dance"},
                  "Quibbon",
                  "clips named"},
         }) {
        SCOPED_TRACE(each.name);
        std::string clips;
        // The deep indent places each clip as a list item under "clips:" in the text below; with
        // less, the YAML would mean something else.
        for (const char* clip : each.clips)
            clips += fmt::format("              - {{name: {}, keys: [{{time: 0}}, {{time: 1}}]}}\n", clip);
        const std::string text =
            fmt::format(R"(tag: Enemy
components:
  - {}: {{chest: Chest}}
{}  - CapsuleCollider: {{radius: 0.2, height: 0.9}}
children:
  - {{name: Chest}}
  - name: Rig
    components:
      - Animator:
          controller:
            clips:
{})",
                        each.type, each.hasProperty ? "  - Quibbon: {animationType: Dance}\n" : "", clips);
        SCOPED_TRACE(text);
        try {
            ObjectBuilder::Build(Node::Parse(text, "Quibbon"));
            // Reached only when the build did not throw, which is itself the failure. An exception
            // of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr(fmt::format("Quibbon:{}: expected {}", LineOf(text, fmt::format("- {}:", each.at)),
                                              each.expected)));
        }
    }
}

} // namespace
} // namespace QuibbonTests
