/*
 * Kills characters in level 3 and checks what is left: a body that physics moves, with some limbs
 * cut loose, and a kill count that rises once for each enemy. Cut limbs are found by comparing the
 * bones that have joints before and after the kill. The second test sends several deaths to the
 * same enemy between two frames and watches the count and the end of the level.
 */
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Utils/Util.h"
#include "Tests/Scripts/Characters/InLevel.h"

#include <set>

using namespace Engine;
using Characters::Character;
using Testing::InLevel;

namespace {

using Names = std::set<std::string, std::less<>>;

// The enemy's bones carry a prefix that the hero's do not, so each rig needs its own list. Five
// names in each is also the most that can be cut.
const Names EnemyLimbs{"orvelk_3D_rig:Shoulder_L", "orvelk_3D_rig:Shoulder_R", "orvelk_3D_rig:Head_M",
                       "orvelk_3D_rig:Hip_L", "orvelk_3D_rig:Hip_R"};
const Names HeroLimbs{"Shoulder_L", "Shoulder_R", "Head_M", "Hip_L", "Hip_R"};

/// The bones of a body that still hang from a joint.
Names JointedBones(const Character& character)
{
    // A bone that is cut off loses its joint and so drops out of this set.
    Names bones;
    for (const Ref<Joint>& joint : character.GetObject().FindBelow("Root_M")->GetComponentsBelow<Joint>())
        bones.insert(joint->GetObject().GetName());
    return bones;
}

void ExpectRagdoll(const Character& character)
{
    // Death hands the body over to its bones: the animator, the main collider and the main rigid
    // body stop acting, and each bone collides and moves by itself.
    EXPECT_TRUE(character.isDead);
    EXPECT_FALSE(character.Animator->IsEnabled());
    EXPECT_FALSE(character.GetCollider()->IsEnabled());
    EXPECT_TRUE(character.GetRigidBody()->IsKinematic());
    const auto bones = character.GetObject().FindBelow("Root_M")->GetComponentsBelow<Characters::BodyPart>();
    // Without this check a rig with no body parts would pass, as the loop would have nothing to
    // test.
    ASSERT_FALSE(bones.empty());
    for (const Ref<Characters::BodyPart>& bone : bones) {
        const Object& object = bone->GetObject();
        SCOPED_TRACE(object.GetName());
        EXPECT_TRUE(object.GetComponent<Collider>()->IsEnabled());
        EXPECT_FALSE(object.GetComponent<RigidBody>()->IsKinematic());
        EXPECT_TRUE(object.IsOnLayer(Layer::Dead));
    }
}

TEST_F(InLevel, ADeadBodyFallsAsARagdollAndLosesListedLimbs)
{
    constexpr std::size_t Joints = 10;
    struct Case {
        const char* name;
        bool hero;
        int slot;
        std::size_t cut;
    };
    Open(3);
    // The number cut is the smaller of the number asked for and the five listed limbs: 3 gives 3,
    // 5 gives 5 and 12 still gives 5.
    for (const Case& each : {
             Case{"the kunai's kill", false, 3, 3},
             Case{"as many as are listed", false, 5, 5},
             Case{"more than the rig has joints", false, 12, 5},
             Case{"the hero's own list", true, 3, 3},
         }) {
        SCOPED_TRACE(each.name);
        Character& body = each.hero ? static_cast<Character&>(Hero()) : Place("at: [1.8, 0]");
        RunFrames(1);
        const Names before = JointedBones(body);
        ASSERT_EQ(before.size(), Joints);

        body.SetDead();
        body.DismemberedBody(each.slot);
        RunFrames(1);
        ExpectRagdoll(body);
        const Names after = JointedBones(body);
        Names cut;
        // Needs both ranges sorted, which a std::set is; it leaves the bones that had a joint
        // before and have none now.
        std::ranges::set_difference(before, after, std::inserter(cut, cut.end()));
        EXPECT_EQ(cut.size(), each.cut);
        const Names& listed = each.hero ? HeroLimbs : EnemyLimbs;
        for (const std::string& bone : cut)
            EXPECT_TRUE(listed.contains(bone)) << bone << " is not a listed limb";
    }
}

// A kunai and a blast can meet on one enemy in one step. Two kills for him would leave the count past the number of
// enemies, and the level could never be won.
TEST_F(InLevel, ACharacterDiesOnceWhateverMeetsInOneStep)
{
    constexpr float BlastRadius = 0.3f;
    constexpr float BlastForce = 10;
    Open(3);
    const std::vector<Characters::Enemy*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    const Managers::CharacterManager& kills = *Managers::CharacterManager::Instance;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Characters::Enemy& enemy = *enemies[i];
        const Vec3 chest = enemy.chest->GetPosition();
        // Three deaths reach the enemy before the next frame: the blast at his chest, the kill
        // with dismemberment and the plain kill.
        Utils::Util::BombExplosion(chest, BlastRadius, BlastForce, false);
        enemy.SetDeadAndDismemberedBody(chest);
        enemy.SetDead();
        RunFrames(1);
        EXPECT_TRUE(enemy.isDead);
        // With three enemies the count reads 1, 2 and 3, and the level finishes on the third, not
        // sooner.
        EXPECT_EQ(kills.DeadEnemiesCount, int(i) + 1);
        EXPECT_EQ(Managers::GameManager::Instance->finishLevel, i + 1 == enemies.size());
    }
    EXPECT_FALSE(Hero().isDead);
}

} // namespace
