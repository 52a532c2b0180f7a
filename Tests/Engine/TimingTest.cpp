/*
 * Runs coroutines, cancellable tasks and tweens against an engine that the tests step frame by
 * frame, and checks when each one goes on, ends and is freed. The coroutines report through
 * references to locals of the test: a count of the steps taken, a flag set when the frame is
 * freed, or notes of what ran and in what order. A coroutine runs to its first wait within the
 * call that starts it, so a count is already 1 before a frame has passed. The expected numbers
 * rest on sixty frames to the second, so 30 frames are half of a one-second tween.
 */
#include "Engine/Timing/Task.h"
#include "Engine/Timing/Tween.h"
#include "Tests/Engine/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace EngineTests {
namespace {

/// Sets a flag when a coroutine's frame is freed.
class FreedFlag {
public:
    explicit FreedFlag(bool& freed) : _freed(freed) {}
    ~FreedFlag() { _freed = true; }
    // With no copies there is one destructor call for one coroutine frame, so the flag cannot be
    // set early by a temporary.
    FreedFlag(const FreedFlag&) = delete;
    FreedFlag& operator=(const FreedFlag&) = delete;

private:
    // The bool belongs to the test and must outlive the coroutine, since it is written while the
    // frame is being torn down.
    bool& _freed;
};

// Never ends by itself, so a count that stands still means that something else ended it. It counts
// before it waits: started and then run for 3 frames, it gives 1 + 3 = 4.
Routine CountFrames(int& count)
{
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

/// Has no owner, since its first parameter is no object.
Task MarkAfter(float seconds, bool inRealTime, bool& done)
{
    co_await (inRealTime ? RealSeconds(seconds) : Seconds(seconds));
    done = true;
}

/// A component with timed sequences of its own.
class Clockwork final : public Component {
public:
    // The first wait is needed because the test fills `self` only after StartRoutine has returned,
    // and StartRoutine already runs the body up to that wait. The step after Stop() still runs,
    // but the 100 after the next wait must not: `afterStop` ends at 1, and would be 101 if the
    // routine were resumed.
    Routine StopItself(int& afterStop, bool& freed)
    {
        const FreedFlag flag(freed);
        co_await NextFrame();
        self.Stop();
        ++afterStop;
        co_await NextFrame();
        afterStop += 100;
    }

    // Has the same signature and the same steps as StopItself, so that one test can run both
    // through a member pointer. Only the way of stopping differs: here the object that carries the
    // routine is switched off from within it.
    Routine SwitchOffItsObject(int& afterStop, bool& freed)
    {
        const FreedFlag flag(freed);
        co_await NextFrame();
        GetObject().SetActive(false);
        ++afterStop;
        co_await NextFrame();
        afterStop += 100;
    }

    Routine StartAnother(int& count)
    {
        StartRoutine(CountFrames(count));
        // Waits far longer than the test runs, so the starter is still going when the test stops
        // it.
        co_await Seconds(100);
    }

    // The flag lives in the coroutine's frame, so `freed` turns true when the frame goes, wherever
    // the loop was. The token is given to each wait, which is where a cancelled task ends; the
    // loop itself has no exit.
    Task Tick(int& count, bool& freed, CancellationToken token)
    {
        const FreedFlag flag(freed);
        for (;;) {
            ++count;
            co_await NextFrame().Unless(token);
        }
    }

    // The line after the wait is reached only if `other` finishes. If `other` is ended instead,
    // this task ends with it and `after` stays as it was.
    Task Await(Task other, bool& after)
    {
        co_await other;
        after = true;
    }

    /// Slides `value` from 0 to 1 over a second, and notes what comes after.
    Routine AwaitSlide(const Object& target, float& value, std::vector<std::string>& notes, Ref<Tween>& slide)
    {
        Tween& tween = Tween::Between(target, 0.0f, 1.0f, 1, [&value](float now) { value = now; });
        tween.OnComplete([&notes] { notes.emplace_back("complete"); });
        // Handed out before the wait, so the test holds the tween as soon as StartRoutine returns
        // and can kill it halfway.
        slide = &tween;
        co_await tween;
        // Tells apart going on in the frame where the value reached 1 from going on too early.
        notes.push_back(value == 1 ? "after, at the end" : "after, short of the end");
        co_await NextFrame();
        notes.emplace_back("a frame later");
    }

    // Must be set by the test before the frame in which StopItself goes on, as that is when it is
    // used.
    RoutineHandle self;
};

class Timing : public EngineTest {
protected:
    Timing() { Start(); }

    // Gives each clockwork an object of its own in the scene, so that switching off or destroying
    // one leaves the others alone. The scene owns it, and the reference holds until the object is
    // destroyed.
    Clockwork& MakeClockwork() { return GetScene().AddChild(std::make_unique<Object>()).AddComponent<Clockwork>(); }
};

TEST_F(Timing, ARoutineStopsThroughItsHandleOrWhenItsObjectGoesOffOrIsDestroyed)
{
    using Stop = void (*)(Clockwork&, RoutineHandle&);
    struct Case {
        const char* how;
        Stop stop;
        // With a destroyed owner the routine is resumed once more in the frame that follows, so
        // its count goes from 4 to 5; stopped by handle or switch it stays at 4.
        int framesMore; ///< Destruction takes effect at the end of the frame.
    };
    const std::vector<Case> cases{
        {"handle", [](Clockwork&, RoutineHandle& handle) { handle.Stop(); }, 0},
        {"switch", [](Clockwork& clockwork, RoutineHandle&) { clockwork.GetObject().SetActive(false); }, 0},
        {"destroyed object", [](Clockwork& clockwork, RoutineHandle&) { clockwork.GetObject().Destroy(); }, 1},
        {"destroyed component", [](Clockwork& clockwork, RoutineHandle&) { clockwork.Destroy(); }, 1},
    };
    for (const auto& [how, stop, framesMore] : cases) {
        SCOPED_TRACE(how);
        Clockwork& clockwork = MakeClockwork();
        int count = 0;
        RoutineHandle handle = clockwork.StartRoutine(CountFrames(count));
        RunFrames(3);
        EXPECT_EQ(count, 4);
        EXPECT_TRUE(handle.IsRunning());

        stop(clockwork, handle);
        RunFrames(3);
        EXPECT_EQ(count, 4 + framesMore);
        EXPECT_FALSE(handle.IsRunning());
    }

    // Nor does switching the object on again bring it back, and one started on an object that is off never runs.
    Clockwork& clockwork = MakeClockwork();
    int count = 0;
    clockwork.GetObject().SetActive(false);
    // Not even the part before the first wait runs here, which is why the count is still 0 at the
    // end.
    EXPECT_FALSE(clockwork.StartRoutine(CountFrames(count)).IsRunning());
    clockwork.GetObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(count, 0);
}

TEST_F(Timing, ARoutineThatStopsItselfRunsToItsNextWaitAndIsFreedThere)
{
    // One frame is enough for both: it resumes the routine after its first wait, lets it stop
    // itself and count 1, and frees it at the second wait. The 3 frames after that show that
    // nothing resumes it.
    for (auto routine : {&Clockwork::StopItself, &Clockwork::SwitchOffItsObject}) {
        Clockwork& clockwork = MakeClockwork();
        int afterStop = 0;
        bool freed = false;
        clockwork.self = clockwork.StartRoutine((clockwork.*routine)(afterStop, freed));
        RunFrames(1);
        EXPECT_EQ(afterStop, 1);
        EXPECT_TRUE(freed);
        RunFrames(3);
        EXPECT_EQ(afterStop, 1);
    }
}

TEST_F(Timing, ARoutineThatAnotherStartedGoesOnWithoutIt)
{
    Clockwork& clockwork = MakeClockwork();
    int count = 0;
    // The count is 1 when this returns, 3 after two frames, and 5 after two more with the starter
    // stopped. Were the inner routine tied to its starter, it would stay at 3.
    RoutineHandle starter = clockwork.StartRoutine(clockwork.StartAnother(count));
    RunFrames(2);
    starter.Stop();
    RunFrames(2);
    EXPECT_EQ(count, 5);
}

TEST_F(Timing, ATaskIgnoresTheSwitchAndEndsAtAWaitWhenCancelledOrItsOwnerIsGone)
{
    using End = void (*)(Clockwork&, CancellationSource&);
    struct Case {
        const char* how;
        End end;
        int framesMore; ///< Destruction takes effect at the end of the frame.
    };
    const std::vector<Case> cases{
        {"cancelled", [](Clockwork&, CancellationSource& source) { source.Cancel(); }, 0},
        {"owner destroyed", [](Clockwork& clockwork, CancellationSource&) { clockwork.GetObject().Destroy(); }, 1},
    };
    for (const auto& [how, end, framesMore] : cases) {
        SCOPED_TRACE(how);
        Clockwork& clockwork = MakeClockwork();
        CancellationSource source;
        int count = 0;
        bool freed = false;
        (void)clockwork.Tick(count, freed, source.GetToken());
        EXPECT_EQ(count, 1) << "it runs to its first wait within the call";

        // A routine would end here, but the task counts on from 1 to 3 over the two frames.
        clockwork.GetObject().SetActive(false);
        RunFrames(2);
        EXPECT_EQ(count, 3);

        end(clockwork, source);
        RunFrames(2);
        EXPECT_EQ(count, 3 + framesMore);
        EXPECT_TRUE(freed);
    }
}

TEST_F(Timing, WhatAwaitsATaskWhoseOwnerIsGoneEndsToo)
{
    Clockwork& waiter = MakeClockwork();
    Clockwork& worker = MakeClockwork();
    int count = 0;
    bool freed = false;
    // Shared by both halves of the test: it must still be false after the first, or the second
    // would prove nothing.
    bool after = false;
    (void)waiter.Await(worker.Tick(count, freed, {}), after);
    RunFrames(2);
    worker.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(after);

    // And one whose task finishes goes on.
    bool marked = false;
    (void)waiter.Await(MarkAfter(0.1f, false, marked), after);
    // A wait of 0.1 seconds takes 6 frames, and one more leaves room for rounding. The waiter can
    // be used again because only the worker's object was destroyed.
    RunFrames(7);
    EXPECT_TRUE(after);
}

TEST_F(Timing, SlowMotionStretchesGameTimeWaitsAndNotRealTimeOnes)
{
    Clock::Get().SetTimeScale(0.1f);
    bool gameTimeDone = false;
    bool realTimeDone = false;
    (void)MarkAfter(0.1f, false, gameTimeDone);
    (void)MarkAfter(0.1f, true, realTimeDone);
    EXPECT_EQ(CountFramesUntil([&] { return realTimeDone; }), 6);
    // At a tenth of the speed, 0.1 seconds of game time take a whole second, or 60 frames. Both
    // waits began together, so the 6 frames already run for the real-time one are taken off,
    // leaving 54.
    EXPECT_EQ(CountFramesUntil([&] { return gameTimeDone; }), 60 - 6);
}

TEST_F(Timing, ALongFrameAdvancesGameTimeByNoMoreThanTheLongestFrame)
{
    const Clock& clock = Clock::Get();
    // One single frame that lasts 5 seconds: real time takes it whole, game time only up to the
    // limit.
    RunFrames(1, 5);
    EXPECT_FLOAT_EQ(float(clock.GetGameTime()), Clock::LongestFrame);
    EXPECT_FLOAT_EQ(float(clock.GetRealTime()), 5);
}

TEST_F(Timing, ATweenDiesWithItsTarget)
{
    auto target = std::make_unique<Object>();
    float value = 0;
    bool completed = false;
    Tween::Between(*target, 0.0f, 1.0f, 1, [&](float now) { value = now; }).OnComplete([&] { completed = true; });
    RunFrames(30);
    const float reached = value;
    EXPECT_GT(reached, 0);

    target.reset();
    // Long enough for the tween to have finished had it lived on, so an unchanged value and no
    // completion show that it died.
    RunFrames(60);
    EXPECT_EQ(value, reached);
    EXPECT_FALSE(completed);
}

TEST_F(Timing, ATweenOfNoLengthSetsItsValueAtOnce)
{
    Object target;
    float value = 0;
    bool completed = false;
    Tween::Between(target, 0.0f, 4.0f, 0, [&](float now) { value = now; }).OnComplete([&] { completed = true; });
    // Checked before a frame has run, since the value is set within Between. Completion is looked
    // for a frame later, as its callback is attached only after Between has returned.
    EXPECT_EQ(value, 4);
    RunFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(Timing, ATweenEasesOutQuadUnlessToldOtherwise)
{
    // Values at t = 0.5: easing out gives 1 - 0.5 * 0.5 = 0.75, linear 0.5, and easing in 0.5 *
    // 0.5 = 0.25. The halfway value allows for rounding, but the end must be exactly 1.
    const std::vector<std::pair<std::optional<Ease>, float>> cases{
        {std::nullopt, 0.75f}, {Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}};
    for (const auto& [ease, halfway] : cases) {
        Object target;
        float value = 0;
        Tween& tween = Tween::Between(target, 0.0f, 1.0f, 1, [&](float now) { value = now; });
        if (ease)
            tween.SetEase(*ease);
        RunFrames(30);
        EXPECT_NEAR(value, halfway, 1e-4f);
        RunFrames(30);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(Timing, ARoutineThatAwaitsATweenGoesOnInTheFrameThatItCompletes)
{
    Clockwork& clockwork = MakeClockwork();
    float value = 0;
    std::vector<std::string> notes;
    Ref<Tween> slide;
    clockwork.StartRoutine(clockwork.AwaitSlide(clockwork.GetObject(), value, notes, slide));
    // Stops in the very frame where the value reaches 1, so the notes show that the completion
    // callback ran first and the routine went on in that same frame, without yet passing its next
    // wait.
    CountFramesUntil([&] { return value == 1; });
    EXPECT_THAT(notes, ElementsAre("complete", "after, at the end"));
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("complete", "after, at the end", "a frame later"));
}

TEST_F(Timing, ARoutineAndTheTweenItAwaitsEndTogether)
{
    struct Case {
        const char* how;
        void (*end)(Clockwork& clockwork, RoutineHandle& handle, Tween& slide, std::unique_ptr<Object>& target);
    };
    const Case cases[] = {
        {"the routine stopped", [](Clockwork&, RoutineHandle& handle, Tween&, auto&) { handle.Stop(); }},
        {"its object off", [](Clockwork& clockwork, auto&, Tween&, auto&) { clockwork.GetObject().SetActive(false); }},
        {"the tween killed", [](Clockwork&, auto&, Tween& slide, auto&) { slide.Kill(); }},
        {"the tween's target gone", [](Clockwork&, auto&, Tween&, auto& target) { target.reset(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        Clockwork& clockwork = MakeClockwork();
        auto target = std::make_unique<Object>();
        float value = 0;
        std::vector<std::string> notes;
        Ref<Tween> slide;
        RoutineHandle handle = clockwork.StartRoutine(clockwork.AwaitSlide(*target, value, notes, slide));
        RunFrames(30);
        const float reached = value;
        EXPECT_GT(reached, 0);

        // The tween is halfway and still alive, so `slide` can be dereferenced. Whichever side is
        // ended, the other must go too: the value stays put, neither the callback nor the code
        // after the wait leaves a note, and the handle reports an end.
        each.end(clockwork, handle, *slide, target);
        RunFrames(60);
        EXPECT_EQ(value, reached);
        EXPECT_THAT(notes, IsEmpty());
        EXPECT_FALSE(handle.IsRunning());
    }
}

} // namespace
} // namespace EngineTests
