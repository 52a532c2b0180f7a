/*
 * Places harmless enemies in level 3, changes their animation state and reads back what the
 * animator shows, how long it has played or how the bones are turned. The level is opened once in
 * each test, and every case then works on enemies of its own. Changes are made between frames, and
 * time passes only when the test runs frames, so a state read straight after a change shows what
 * the call itself did.
 */
#include "Scripts/Managers/TimeManager.h"
#include "Tests/Scripts/Characters/InLevel.h"

using namespace Engine;
using Characters::Character;
using Testing::InLevel;

namespace {

// Without a show the enemy stays in its animator's first state, so that a test is alone in changing it.
constexpr std::string_view Still = "animation: ~";
// Game seconds in one frame at full speed, about 0.0167; the timing checks allow for it because a
// state or a wait is only seen to end on a frame.
constexpr float Frame = 1.0f / InLevel::FramesPerSecond;

/// Game time from its start, once the wait is over.
Task WaitOn(Character& character, std::string state, CancellationToken token, std::optional<double>& waited)
{
    // The wait is set only after the co_await returns, so a cancelled wait leaves it empty. The
    // character and the result are held by reference and must outlive the coroutine.
    const double start = Clock::Get().GetGameTime();
    co_await character.ChangeAndWaitAnimationState(state, token, 0);
    waited = Clock::Get().GetGameTime() - start;
}

/// How far apart two bodies of one rig are posed: the most that any component of a bone's turn differs.
float PoseDifference(const Object& one, const Object& other)
{
    // Children are paired by index, so both bodies need the same hierarchy. Only local rotations
    // are compared, which lets the two stand at different places.
    const std::vector<std::unique_ptr<Object>>& left = one.GetChildren();
    const std::vector<std::unique_ptr<Object>>& right = other.GetChildren();
    float most = glm::length(glm::vec4(
        one.GetLocalRotation().x - other.GetLocalRotation().x, one.GetLocalRotation().y - other.GetLocalRotation().y,
        one.GetLocalRotation().z - other.GetLocalRotation().z, one.GetLocalRotation().w - other.GetLocalRotation().w));
    // The shorter list sets the bound; a child without a counterpart is not compared.
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i)
        most = std::max(most, PoseDifference(*left[i], *right[i]));
    return most;
}

Object& RigOf(const Character& character)
{
    return *character.GetObject().FindBelow("Root_M");
}

TEST_F(InLevel, AStateChangeIgnoresTheCurrentStateUnlessItAsksToRestart)
{
    // A state that went on reads about 0.3 s and one that started again about 0, so half of this,
    // 0.15 s, tells them apart.
    constexpr float Played = 0.3f;
    struct Case {
        const char* name;
        bool dead;
        bool restart;
        const char* state;
        const char* then;
        bool restarted;
    };
    Open(3);
    for (const Case& each : {
             Case{"the current state goes on", false, false, "Dance 1", "Dance 1", false},
             Case{"the restart variant starts it again", false, true, "Dance 1", "Dance 1", true},
             Case{"another state", false, false, "Dance 2", "Dance 2", true},
             Case{"dead: no other state", true, false, "Dance 2", "Dance 1", false},
             Case{"dead: no restart", true, true, "Dance 1", "Dance 1", false},
         }) {
        SCOPED_TRACE(each.name);
        Characters::HarmLessEnemy& enemy = Place(Still);
        enemy.ChangeAnimationState("Dance 1", 0);
        RunFor(Played);
        if (each.dead)
            enemy.SetDead();
        // Both calls go through the same checks below; only the second variant may start the state
        // that is already playing, and death overrules even that.
        if (each.restart)
            enemy.ChangeAnimationStateAcceptDuplicate(each.state, 0);
        else
            enemy.ChangeAnimationState(each.state, 0);
        EXPECT_EQ(enemy.Animator->GetState(), each.then);
        EXPECT_EQ(enemy.Animator->GetStateTime() < Played / 2, each.restarted);
    }
}

// A transition is a share of the state that the body leaves, so a long clip fades out slowly.
TEST_F(InLevel, ACrossFadeLastsAShareOfTheStateItLeaves)
{
    struct Case {
        const char* leaving;
        float transition;
        float seconds;
    };
    Open(3);
    // The seconds are the clip's length times the transition: Rest is 0.5 s long and fades for all
    // of it, while LookAround 1 is 2.6 s long and a quarter of that is 0.65 s.
    for (const Case& each : {Case{"Rest", 1, 0.5f}, Case{"LookAround 1", 0.25f, 0.65f}}) {
        SCOPED_TRACE(fmt::format("{} by {}", each.leaving, each.transition));
        // One body fades and the other cuts to the same state in the same frame. Their poses
        // differ just as long as the fade still mixes in the old state.
        Characters::HarmLessEnemy& fading = Place("at: [1.6, 0], animation: ~");
        Characters::HarmLessEnemy& cut = Place("at: [2.3, 0], animation: ~");
        for (Character* body : {&fading, &cut})
            body->ChangeAnimationState(each.leaving, 0);
        RunFor(0.1);
        fading.ChangeAnimationState("Speak 1", each.transition);
        cut.ChangeAnimationState("Speak 1", 0);

        RunFor(each.seconds / 2);
        EXPECT_GT(PoseDifference(RigOf(fading), RigOf(cut)), 0.01f) << "the fade is over by half way";
        // The extra frame carries the clock past the end of the fade, which need not fall on a
        // frame.
        RunFor(each.seconds / 2 + Frame);
        EXPECT_LT(PoseDifference(RigOf(fading), RigOf(cut)), 1e-4f) << "the fade goes on";
        fading.GetObject().Destroy();
        cut.GetObject().Destroy();
    }
}

TEST_F(InLevel, AWaitOnAStateLastsItsClip)
{
    constexpr float DanceLength = 1.08f;
    // Real seconds that the clip takes while game time runs at the slow rate; the wait in game
    // time stays 1.08 s.
    constexpr float SlowMotionLength = DanceLength / Managers::TimeManager::SlowFactor;
    struct Case {
        const char* name;
        const char* state;
        const char* shows;
        bool dead = false;
        bool slowMotion = false;
        bool cancelled = false;
        // Empty when the wait must never finish, which differs from 0, a wait that finishes at
        // once.
        std::optional<float> waits;
        float realSeconds = 0;
    };
    Open(3);
    // A state without a clip leaves Rest showing and ends the wait at once. A dead enemy also
    // stays in Rest, yet his wait lasts as long as the clip would have.
    for (const Case& each : {
             Case{.name = "a clip",
            .state = "Dance 1",
            .shows = "Dance 1",
            .waits = DanceLength,
            .realSeconds = DanceLength},
             Case{.name = "no clip", .state = "Dance 3", .shows = "Rest", .waits = 0.0f},
             Case{.name = "dead",
             .state = "Dance 1",
             .shows = "Rest",
             .dead = true,
             .waits = DanceLength,
             .realSeconds = DanceLength},
             Case{.name = "slow motion",
             .state = "Dance 1",
             .shows = "Dance 1",
             .slowMotion = true,
             .waits = DanceLength,
             .realSeconds = SlowMotionLength},
             Case{.name = "cancelled", .state = "Dance 1", .shows = "Dance 1", .cancelled = true, .waits = {}},
         }) {
        SCOPED_TRACE(each.name);
        Characters::HarmLessEnemy& enemy = Place(Still);
        RunFrames(1);
        if (each.dead) {
            enemy.SetDead();
            // Past the burst of slow motion that a death starts.
            RunFor(1);
        }
        if (each.slowMotion)
            Managers::TimeManager::Instance->EnableSlowMotion(true);
        CancellationSource source;
        std::optional<double> waited;
        const double realStart = Clock::Get().GetRealTime();
        // The coroutine runs up to its first suspension inside this call, so the new state can be
        // checked before any frame has run.
        WaitOn(enemy, each.state, source.GetToken(), waited);
        EXPECT_EQ(enemy.Animator->GetState(), each.shows);

        if (each.cancelled) {
            RunFor(DanceLength / 2);
            source.Cancel();
        }
        // A cancelled wait never fills the result, so real time bounds the loop: the longest wait
        // expected, in slow motion, and one second more.
        while (!waited && Clock::Get().GetRealTime() - realStart < SlowMotionLength + 1)
            RunFrames(1);
        // Done before the assertion, which leaves the test when it fails, and before the next
        // case, which needs normal speed.
        Managers::TimeManager::Instance->DisableSlowMotion(true);
        ASSERT_EQ(waited.has_value(), each.waits.has_value());
        if (!waited)
            continue;
        // Accepts half a frame early to one and a half frames late: for 1.08 s, about 1.072 to
        // 1.105 s.
        EXPECT_NEAR(*waited, *each.waits + Frame / 2, Frame);
        EXPECT_NEAR(Clock::Get().GetRealTime() - realStart, each.realSeconds, 2 * Frame);
    }
}

} // namespace
