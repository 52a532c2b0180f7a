/*
 * Cuts through a row of five enemies with one level throw and follows their bodies until they lie
 * still. The enemies are written as text into the room's description and then collected from the
 * level manager, with their rigid bodies and joint counts, before the throw. A callback gathers
 * the turning and any escape during the run, and the checks at the end read those records. All of
 * it repeats for four clockings and four seeds.
 */
#include "Engine/Physics/Joint.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Support/Arena.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace CombatTests {
using namespace Testing;
namespace {

/// Harmless enemies on the floor of the hall, in a row that one throw cuts through, the last against the far wall.
Room Row()
{
    Room room = Room::Hall();
    // The doubled braces come out as single ones, so -1.5 gives a line with {template:
    // Characters/HarmLessEnemy, at: [-1.5, 0], facing: left}. The indentation and the line break
    // are part of the room's text.
    for (const float x : {-4.0f, -1.5f, 1.0f, 3.5f, 6.7f})
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, 0], facing: left}}\n", x);
    return room;
}

// One enemy as the test sees it: the references are filled before the throw, the other fields only
// once it is dead.
struct Ragdoll {
    Ref<Characters::Enemy> enemy;
    std::vector<Ref<RigidBody>> bones;
    Ref<Object> trunk;
    Quat trunkAtDeath = NoRotation;
    float tumble = 0; ///< Degrees that the trunk has turned since the death.
    bool escaped = false;
};

TEST(Ragdoll, TumblesLosesLimbsStaysInTheLevelAndComesToRest)
{
    constexpr float Watch = 8; ///< Seconds of game time.
    const Room room = Row();
    struct Clocking {
        const char* name;
        int framesPerSecond;
        bool slow;
    };
    for (const Clocking clocking :
         {Clocking{"30 fps", 30, false}, {"60 fps", 60, false}, {"120 fps", 120, false}, {"slow motion", 60, true}}) {
        for (const std::uint64_t seed : {1, 2, 3, 4}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", clocking.name, seed));
            Arena arena(room, clocking.framesPerSecond, seed);
            std::vector<Ragdoll> ragdolls;
            std::vector<std::size_t> joints;
            for (const Ref<Characters::Enemy>& enemy : Managers::LevelManager::Instance->currentEnemies) {
                // The reference is good for this pass only, since the next emplace_back may move
                // the elements.
                Ragdoll& ragdoll = ragdolls.emplace_back();
                ragdoll.enemy = enemy;
                for (const Ref<Characters::BodyPart>& part :
                     enemy->GetObject().GetComponentsBelow<Characters::BodyPart>())
                    ragdoll.bones.emplace_back(part->GetObject().GetComponent<RigidBody>());
                // The first body part found serves as the trunk, so an enemy needs at least one.
                ragdoll.trunk = &ragdoll.bones.front()->GetObject();
                // Counted while the enemy is whole, at the same index as its ragdoll, to be
                // compared after the fall.
                joints.push_back(enemy->GetObject().GetComponentsBelow<Joint>().size());
            }

            arena.Throw({1, 0});
            const auto watch = [&] {
                for (Ragdoll& ragdoll : ragdolls) {
                    if (!ragdoll.enemy->isDead)
                        continue;
                    // NoRotation stands for "not taken yet", so the first sample after the death
                    // sets the reference.
                    if (ragdoll.trunkAtDeath == NoRotation)
                        ragdoll.trunkAtDeath = ragdoll.trunk->GetRotation();
                    // The conjugate of the rotation at death times the present one leaves just the
                    // turn made since. The largest angle is kept, so a trunk that rolls back still
                    // counts as having tumbled.
                    ragdoll.tumble = std::max(
                        ragdoll.tumble,
                        glm::degrees(glm::angle(glm::conjugate(ragdoll.trunkAtDeath) * ragdoll.trunk->GetRotation())));
                    for (const Ref<RigidBody>& bone : ragdoll.bones) {
                        const Vec2 at = bone->GetObject().GetPosition();
                        // Once set it stays set. The margins of 0.05 units let a bone press
                        // slightly into a wall or over the edge without counting as an escape.
                        ragdoll.escaped = ragdoll.escaped || !room.Inside().Contains(at, -0.05f) ||
                                          room.FindWall(at, 0.05f) != nullptr;
                    }
                }
            };
            if (clocking.slow) {
                // Only the first part is slowed; normal time then returns, so the bodies get the
                // same full watch to settle in as with the other clockings.
                Managers::TimeManager::Instance->EnableSlowMotion(false);
                arena.RunFor(1, watch);
                Managers::TimeManager::Instance->DisableSlowMotion(true);
            }
            arena.RunFor(Watch, watch);

            for (std::size_t i = 0; i < ragdolls.size(); ++i) {
                const Ragdoll& ragdoll = ragdolls[i];
                SCOPED_TRACE(fmt::format("enemy {}", i));
                ASSERT_TRUE(ragdoll.enemy->isDead);
                // Exactly three joints must be gone: an enemy that began with 10 keeps 7. The
                // count is unsigned, so each enemy must begin with three or more.
                EXPECT_EQ(ragdoll.enemy->GetObject().GetComponentsBelow<Joint>().size(), joints[i] - 3);
                EXPECT_GE(ragdoll.tumble, 20);
                EXPECT_FALSE(ragdoll.escaped);
                float fastest = 0;
                for (const Ref<RigidBody>& bone : ragdoll.bones)
                    fastest = std::max(fastest, glm::length(bone->GetVelocity()));
                // Judged by the fastest bone, so one twitching limb is enough to fail.
                EXPECT_LT(fastest, 0.05f);
            }
        }
    }
}

} // namespace
} // namespace CombatTests
