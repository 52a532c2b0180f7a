/*
 * Feeds small weapon descriptions with one mistake each to the object builder and checks that the
 * error names the source, the line and what was expected. A table drives the cases, and the
 * expected line is worked out from the text itself, so a case may span several lines. A projectile
 * without its trigger collider is checked apart, by its message alone.
 */
#include "App/Game.h"
#include "Engine/Loading/Node.h"
#include "Engine/Loading/ObjectBuilder.h"
#include "Tests/Support/Headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using testing::HasSubstr;

namespace WeaponTests {
namespace {

/// The line of the text on which `word` first stands, counting from 1.
int LineOf(const std::string& text, std::string_view word)
{
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(text.find(word)), '\n')) + 1;
}

TEST(WeaponContent, IsRefusedWithItsFileAndLine)
{
    struct Case {
        const char* components;
        const char* at; ///< The word on the line that is blamed.
        const char* expected;
    };
    // Added to each case so that a missing trigger is not what gets refused. It goes after the
    // components, which leaves their line numbers as they are.
    constexpr const char* Trigger = "  - SphereCollider: {radius: 0.1, trigger: true}\n";
    Testing::Headless headless;
    App::Game game(headless.Settings());
    for (const Case& each : {
             Case{"  - NinjaWeapon: {speed: 0}\n", "speed", "\"speed\" to be above 0"},
             Case{"  - BulletPistol:\n      speed: -2\n", "speed", "\"speed\" to be above 0"},
             Case{"  - ExplosionMissile: {explosionRadius: 0}\n", "explosionRadius",
                  "\"explosionRadius\" to be above 0"},
             Case{"  - ExplosionMissile: {effectType: Fireworks}\n", "effectType", "a EffectType"},
             Case{"  - Shuriken\n", "Shuriken", "a value for \"model\""},
             Case{"  - Gun: {tip: .}\n", "Gun", "a value for \"tail\""},
         }) {
        const std::string text = fmt::format("components:\n{}{}", each.components, Trigger);
        SCOPED_TRACE(text);
        try {
            ObjectBuilder::Build(Node::Parse(text, "Weapon"));
            ADD_FAILURE() << "it loaded";
        } catch (const ContentError& error) {
            // For the BulletPistol case the message must contain: Weapon:3: expected "speed" to be
            // above 0.
            EXPECT_THAT(error.what(),
                        HasSubstr(fmt::format("Weapon:{}: expected {}", LineOf(text, each.at), each.expected)));
        }
    }

    try {
        ObjectBuilder::Build(Node::Parse("components:\n  - Rocket\n", "Weapon"));
        ADD_FAILURE() << "a projectile without a trigger loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("a trigger collider beside the projectile"));
    }
}

} // namespace
} // namespace WeaponTests
