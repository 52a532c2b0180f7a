/*
 * Checks that badly composed enemies are refused with the file, the line and the reason. Each case
 * turns a dummy recipe into YAML, builds it, and compares the error with the line on which the
 * blamed word stands in that same text.
 */
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Tests/Scripts/Properties/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::HasSubstr;

namespace PropertiesTests {
namespace {

/// The line of the text on which `word` first stands, counting from 1.
int LineOf(const std::string& text, std::string_view word)
{
    // Counts the line breaks before the word and adds one, so a word on the first line gives 1.
    // The word has to occur, and its first occurrence has to be the blamed one.
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(text.find(word)), '\n')) + 1;
}

TEST(PropertyContent, IsRefusedWithItsFileAndLine)
{
    struct Case {
        DummyRecipe dummy;
        const char* at; ///< The word on the line that is blamed.
        const char* expected;
    };
    // The settings are passed as an argument, so their braces need no doubling for fmt.
    const auto walker = [](const char* movable) {
        return DummyRecipe("PatrolDummy").Having(fmt::format("  - Movable: {}\n", movable));
    };
    Stage stage;
    // Each dummy has one thing wrong. The Ranger is blamed twice for different reasons: the
    // RangedDummy has no projectile, and the PatrolDummy has no ranged attack.
    for (const Case& each : {
             Case{walker("{movingPoints: [0, 2], wait: 0}"), "wait", "\"wait\" to be at least 1"},
             Case{walker("{movingPoints: [0, 2], speed: 0}"), "speed", "\"speed\" to be above 0"},
             Case{walker("{movingPoints: [0, 2], speed: -1}"), "speed", "\"speed\" to be above 0"},
             Case{DummyRecipe("RangedDummy").Having("  - Ranger\n"), "Ranger", "a projectile"},
             Case{DummyRecipe("PatrolDummy").Having("  - Ranger\n"), "Ranger", "an enemy with a ranged attack"},
             Case{DummyRecipe("PatrolDummy").Having("  - Meleer\n"), "Meleer", "an enemy with a melee attack"},
             Case{DummyRecipe("MeleeDummy").Having("  - Meleer\n"), "Meleer", "a trigger beside the Meleer"},
             Case{DummyRecipe("RangedDummy").Having("  - Movable\n"), "Movable", "an enemy that patrols"},
             Case{DummyRecipe("RangedDummy")
                      .Having("  - Shieldable: {shieldZone: Zone}\n")
                      .Holding("  - {name: Zone, components: [ShieldZone]}\n"),
                  "Shieldable", "an enemy that carries a shield"},
             Case{DummyRecipe("RangedDummy").Having("  - Aimable\n"), "Aimable", "an AimSolver"},
         }) {
        const std::string text = Stage::ToYaml(each.dummy);
        SCOPED_TRACE(text);
        try {
            ObjectBuilder::Build(Node::Parse(text, "Dummy"));
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            // The line is worked out from the parsed text, so it stays right if the recipe's
            // layout changes.
            EXPECT_THAT(error.what(),
                        HasSubstr(fmt::format("Dummy:{}: expected {}", LineOf(text, each.at), each.expected)));
        }
    }
}

} // namespace
} // namespace PropertiesTests
