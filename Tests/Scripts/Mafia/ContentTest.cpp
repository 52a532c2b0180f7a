/*
 * Loads small enemy definitions, each short of one component its kind depends on, and checks that
 * the template loader throws a ContentError naming the missing piece and its place in the text.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/Template.h"
#include "Tests/Support/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace MafiaTests {
namespace {

TEST(MafiaContent, AMafiosoWithoutHisPropertiesOrHisPistolIsRefusedAtLoad)
{
    struct Case {
        const char* enemy;
        const char* besides; ///< More components of his.
        const char* expected;
    };
    // Gives a shield carrier everything up to the Movable check, so that the next requirement, a
    // Meleer or a pistol, is the one that fails.
    constexpr const char* Guard = "  - Movable\n  - Shieldable: {shieldZone: Zone}\n";
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each : {
             Case{"BazookaMafia: {chest: Chest, gun: Gun}", "  - Ranger\n", "an Aimable beside it"},
             Case{"BombMafia: {chest: Chest, hand: Chest}", "", "a Ranger beside it"},
             Case{"ShieldBatonMafia: {chest: Chest}", "  - Meleer\n", "a Movable beside it"},
             Case{"ShieldBatonMafia: {chest: Chest}", Guard, "a Meleer beside it"},
             Case{"ShieldPistolMafia: {chest: Chest, font: Chest, bullets: []}", Guard,
                  "a pistol (a Gun) as its \"enemyWeapon\""},
         }) {
        // The enemy is the first list item and so stands on the third line of the text, hence the
        // 3 in the expected message. Doubled braces come out as single ones.
        const std::string text = fmt::format("tag: Enemy\ncomponents:\n  - {}\n{}children:\n  - {{name: Chest}}\n"
                                             "  - {{name: Zone, components: [ShieldZone]}}\n"
                                             "  - {{name: Gun, components: [Gun: {{tip: Gun, tail: Gun}}]}}\n",
                                             each.enemy, each.besides);
        SCOPED_TRACE(text);
        try {
            Template bad("Bad", Node::Parse(text, "Bad.yaml"));
            // Records a failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(fmt::format("Bad.yaml:3: expected {}", each.expected)));
        }
    }
}

} // namespace
} // namespace MafiaTests
