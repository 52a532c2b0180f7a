/*
 * Checks that a kunai ninja is refused at load time when something he needs to attack is absent.
 * Each case builds him from a short YAML text and looks for the expected words in the ContentError
 * that is thrown.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Tests/Support/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::HasSubstr;

namespace NinjaTests {
namespace {

TEST(NinjaContent, ANinjaWithoutHisRangedAttackOrHisWeaponIsRefusedWithItsLine)
{
    struct Case {
        const char* name;
        const char* components; ///< Beside the ninja, who stands on line 3.
        const char* expected;
    };
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each : {
             Case{"no ranged attack", "", "Ninja:3: expected a \"Ranger\" beside the ninja"},
             Case{"nothing to throw", "  - Ranger\n", "a projectile as the \"enemyWeapon\""},
         }) {
        SCOPED_TRACE(each.name);
        const std::string text = fmt::format("tag: Enemy\ncomponents:\n  - KunaiNinja: {{chest: Chest}}\n{}"
                                             "children:\n  - {{name: Chest}}\n",
                                             each.components);
        try {
            ObjectBuilder::Build(Node::Parse(text, "Ninja"));
            // Reached only if the build throws nothing.
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.expected));
        }
    }
}

} // namespace
} // namespace NinjaTests
