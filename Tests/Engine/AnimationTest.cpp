#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math.h"
#include "Tests/Engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

/// A body of three bones and a controller whose keys ease linearly, so that a pose can be read off the clock.
class Animation : public EngineTest {
protected:
    Animation()
    {
        Write("Moves", R"(
type: AnimationController
poses:
  Reach: {move: {Arm: [1, 0, 0]}, turn: {Hip_*: [10, 20, 30]}}
  ReachHigh: {pose: Reach, move: {Arm: [1, 2, 0]}}
clips:
  - name: Rest
    keys: [{time: 0}, {time: 2}]
  - name: Slide
    keys: [{time: 0}, {time: 1, ease: Linear, move: {Arm: [4, 0, 0]}}]
  - name: Swing
    loop: true
    keys: [{time: 0}, {time: 1, ease: Linear, move: {Arm: [4, 0, 0]}}, {time: 2, ease: Linear}]
  - name: High
    keys: [{time: 0, pose: ReachHigh}, {time: 1, pose: ReachHigh}]
)");
        Write("Body", R"(
name: Body
components: [Animator: {controller: Moves}]
children: [{name: Arm}, {name: Hip_L}, {name: Hip_R}]
)");
        Start();
        body = &Place("Body");
        animator = body->GetComponent<Animator>();
    }

    Vec3 ArmAt() const { return body->FindChild("Arm")->GetLocalPosition(); }

    Object* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animation, ACrossFadeTakesItsShareOfTheLengthOfTheStateThatItLeaves)
{
    // The first state of a body never posed before is taken at once.
    animator->CrossFade("Slide", 0.5f);
    RunFrames(1);
    EXPECT_NEAR(ArmAt().x, 4 * FrameTime, 1e-4f);

    // Leaving "Slide", one second long, at a share of 0.5: half a second from where the arm is to "Rest".
    RunFrames(59);
    const float left = ArmAt().x;
    animator->CrossFade("Rest", 0.5f);
    RunFrames(15);
    EXPECT_NEAR(ArmAt().x, left * (1 - Evaluate(Ease::OutCubic, 0.5f)), 0.02f);
    RunFrames(15);
    EXPECT_NEAR(ArmAt().x, 0, 1e-4f);
    EXPECT_EQ(animator->GetState(), "Rest");
    EXPECT_NEAR(animator->GetStateTime(), 0.5f, 1e-4f);

    // A state that the controller lacks changes nothing.
    const LogCapture log;
    animator->CrossFade("Fly", 0);
    EXPECT_EQ(animator->GetState(), "Rest");
    EXPECT_TRUE(log.Has(Log::Level::Warning, "\"Fly\""));
}

TEST_F(Animation, AClipHoldsItsLastKeyAfterItsEndUnlessItLoops)
{
    struct Case {
        const char* state;
        float seconds;
        float armAt;
    };
    const Case cases[] = {
        {"Slide", 0.5f, 2}, {"Slide", 3, 4},    {"Swing", 0.5f, 2},
        {"Swing", 1.5f, 2}, {"Swing", 2.5f, 2}, {"Swing", 3.25f, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} after {} s", each.state, each.seconds));
        animator->CrossFade("Rest", 0);
        RunFrames(1);
        animator->CrossFade(each.state, 0);
        RunFrames(int(std::lround(each.seconds / FrameTime)));
        EXPECT_NEAR(ArmAt().x, each.armAt, 0.01f);
    }
}

TEST_F(Animation, APoseBuildsOnAnotherAndAPairOfBonesMirrorsEachOther)
{
    animator->CrossFade("High", 0);
    RunFrames(1);
    // "ReachHigh" moves the arm its own way and keeps the turn of the hips that it takes from "Reach".
    EXPECT_NEAR(glm::distance(ArmAt(), Vec3{1, 2, 0}), 0, 1e-4f);
    const Quat left = body->FindChild("Hip_L")->GetLocalRotation();
    const Quat right = body->FindChild("Hip_R")->GetLocalRotation();
    EXPECT_NEAR(glm::dot(left, FromEuler({10, 20, 30})), 1, 1e-4f);
    EXPECT_NEAR(glm::dot(right, FromEuler({10, -20, -30})), 1, 1e-4f);
}

} // namespace
} // namespace EngineTests
