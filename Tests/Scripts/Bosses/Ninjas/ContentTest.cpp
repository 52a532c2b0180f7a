/*
 * Builds a boss from template text that lacks one component he needs, and checks that loading
 * stops with a ContentError naming what is missing.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Tests/Support/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::HasSubstr;

namespace NinjaBossTests {
namespace {

TEST(NinjaBossContent, TheStormNinjaWithoutHisRingOrHisChargeSoundIsRefusedWithItsLine)
{
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // This entry is the third line of the finished text, after "tag" and "components", which is
    // why the first message is expected to begin with "Boss:3".
    constexpr const char* Raiden =
        "  - BossRaidenNinja: {chest: Chest, setting_SoundEnable: Variables/setting_SoundEnable,"
        " attackEffect: Storm, magicCircle: Chest}\n";
    constexpr const char* Parts = "children:\n  - {name: Chest}\n  - {name: Storm, components: [ParticleSystem: "
                                  "{emitters: [{picture: Art/Effects/Spark.svg}]}]}\n";
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each : {
             // Each case supplies the component that the other one lacks, so just one thing is
             // missing at a time.
             Case{"the storm ninja with no ring", "  - AudioSource\n", "Boss:3: expected a trigger beside the boss"},
             Case{"the storm ninja with no sound for his charge", "  - SphereCollider: {trigger: true}\n",
                  "an AudioSource beside the boss"},
         }) {
        SCOPED_TRACE(each.name);
        const std::string text = fmt::format("tag: Enemy\ncomponents:\n{}{}{}", Raiden, each.text, Parts);
        try {
            // Parsing must succeed and building must throw. Reaching the next line means that the
            // incomplete boss was accepted.
            ObjectBuilder::Build(Node::Parse(text, "Boss"));
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.expected));
        }
    }
}

} // namespace
} // namespace NinjaBossTests
