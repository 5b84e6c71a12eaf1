/*
 * Checks when routines resume, stop and fail by stepping a headless world frame by frame. Most
 * tests let small coroutines write lines into a journal, each stamped with the frame number, and
 * compare the whole journal, so a step that comes early, late, twice or out of order fails the
 * test. A routine started before the first step begins in frame 0 and passes its first NextFrame
 * in frame 1. Tests that need no order count calls or frames instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/routine/routines.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Host : Component {};

// Appends the current frame to the text, so "step1" written in frame 4 becomes "step1@4".
void Note(Journal* journal, const std::string& line) {
    journal->push_back(line + "@" + std::to_string(Time::frameCount()));
}

// The removal sequence's timing: three waits in seconds, then one frame three times.
Routine PairRemoval(Journal* journal) {
    Note(journal, "step0");
    // At sixty frames per second the three waits last 3, 9 and 6 frames. Each counts from the
    // frame in which the previous one ended, not from the start.
    co_await WaitSeconds(0.05f);
    Note(journal, "step1");
    co_await WaitSeconds(0.15f);
    Note(journal, "step2");
    co_await WaitSeconds(0.1f);
    Note(journal, "step3");
    for (int step = 4; step <= 6; ++step) {
        co_await NextFrame();
        Note(journal, "step" + std::to_string(step));
    }
}

// Starts the removal from inside a frame's Update, as a tap handler does.
struct Tapper : Component {
    explicit Tapper(Journal* j) : journal{j} {}
    Journal* journal;
    bool tapped = false;
    void Update() override {
        // Update runs every frame; the flag keeps it to a single start, in frame 1.
        if (!tapped) {
            tapped = true;
            Routines::Start(*this, PairRemoval(journal));
        }
    }
};

TEST(Routine, RemovalTimingsLandOnExactFramesAtSixtyFramesPerSecond) {
    HeadlessDriver driver;
    Journal journal;
    driver.world().CreateObject("board").AddComponent<Tapper>(&journal);
    driver.RunFrames(30);
    // Tapped in frame 1: 0.05 s, 0.20 s and 0.30 s later are frames 4, 13 and 19.
    EXPECT_THAT(journal, ElementsAre("step0@1", "step1@4", "step2@13", "step3@19", "step4@20",
                                     "step5@21", "step6@22"));
    EXPECT_EQ(Routines::runningCount(), 0u);
}

Routine Inner(Journal* journal) {
    Note(journal, "inner begins");
    co_await NextFrame();
    Note(journal, "inner ends");
}

Routine Outer(Journal* journal, bool* flag) {
    // The inner routine's end resumes this one within the same frame, with no extra frame between
    // "inner ends" and the next line.
    co_await Inner(journal);
    Note(journal, "outer after inner");
    co_await EndOfFrame();
    Note(journal, "end of frame");
    // Begun during the end-of-frame pass of frame 2, so it ends with frame 3 and not in the same
    // pass.
    co_await EndOfFrame();
    Note(journal, "next end of frame");
    co_await WaitUntil([flag] { return *flag; });
    Note(journal, "condition");
    // A condition that already holds does not suspend at all, so both last lines carry frame 6.
    co_await WaitUntil([] { return true; });
    Note(journal, "no wait for a condition that holds");
}

TEST(Routine, NestedRoutinesEndOfFrameAndConditionsResumeInOrder) {
    HeadlessDriver driver;
    Journal journal;
    bool flag = false;
    driver.Step();
    RoutineHandle handle = Routines::StartGlobal(Outer(&journal, &flag));
    // Frames 2 to 5: the nested part and both end-of-frame waits finish by frame 3, then the
    // condition stays false.
    driver.RunFrames(4);
    flag = true;
    // Setting the flag resumes nothing by itself; the condition is looked at again only in the
    // next frame.
    EXPECT_TRUE(handle.IsRunning());
    driver.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(journal, ElementsAre("inner begins@1", "inner ends@2", "outer after inner@2",
                                     "end of frame@2", "next end of frame@3", "condition@6",
                                     "no wait for a condition that holds@6"));
}

Routine WaitBoth(Journal* journal) {
    co_await WaitSeconds(0.1f);
    Note(journal, "game");
}

Routine WaitReal(Journal* journal) {
    co_await WaitSecondsRealtime(0.1f);
    Note(journal, "real");
}

TEST(Routine, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    HeadlessDriver driver;
    Journal journal;
    Time::SetTimeScale(0.5f);
    Routines::StartGlobal(WaitBoth(&journal));
    Routines::StartGlobal(WaitReal(&journal));
    driver.RunFrames(12);
    // 0.1 s is 6 frames of real time. At half speed game time needs 12 frames to cover the same
    // span.
    EXPECT_THAT(journal, ElementsAre("real@6", "game@12"));
}

TEST(Routine, WhileTheApplicationIsPausedOnlyRealtimeWaitsGoOn) {
    HeadlessDriver driver;
    Journal journal;
    driver.Pause();
    Routines::StartGlobal(WaitBoth(&journal));
    Routines::StartGlobal(WaitReal(&journal));
    driver.RunFrames(30);
    EXPECT_THAT(journal, ElementsAre("real@6"));
    driver.Resume();
    driver.RunFrames(6);
    // Frames are still counted during the pause but game time stands still, so the 6 frames it
    // needs are 31 to 36.
    EXPECT_THAT(journal, ElementsAre("real@6", "game@36"));
}

// The name is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle after the first wait.
Routine Forever(Journal* journal, std::string name) {
    for (;;) {
        co_await NextFrame();
        Note(journal, name);
    }
}

TEST(Routine, OwnedRoutinesStopWithTheirObjectButGlobalOnesSurviveSceneLoads) {
    HeadlessDriver driver;
    World& world = driver.world();
    Journal journal;
    Host& deactivated = world.CreateObject("deactivated").AddComponent<Host>();
    Host& destroyed = world.CreateObject("destroyed").AddComponent<Host>();
    Host& stopped = world.CreateObject("stopped").AddComponent<Host>();
    RoutineHandle a = Routines::Start(deactivated, Forever(&journal, "a"));
    RoutineHandle b = Routines::Start(destroyed, Forever(&journal, "b"));
    Routines::Start(stopped, Forever(&journal, "c"));
    RoutineHandle d = Routines::StartGlobal(Forever(&journal, "d"));
    driver.Step();

    deactivated.gameObject().SetActive(false);
    deactivated.gameObject().SetActive(true);  // still stopped: it was deactivated meanwhile
    // The object lives on until the end of the coming frame, which is why "b@2" is still expected.
    Destroy(destroyed.gameObject());
    Routines::StopAll(stopped);
    // Holds before another frame has run, because the handle compares the deactivation counts
    // itself.
    EXPECT_FALSE(a.IsRunning());
    driver.Step();
    auto next = std::make_unique<Scene>("Next");
    // Replaces the scene between frames 2 and 3; "d@3" shows that the routine without an owner
    // came through it.
    world.LoadScene(std::move(next));
    driver.Step();
    d.Stop();
    driver.Step();

    EXPECT_THAT(journal, ElementsAre("a@1", "b@1", "c@1", "d@1", "b@2", "d@2", "d@3"));
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(Routines::runningCount(), 0u);
}

struct Watched : Component {
    // Points to a counter in the test, which can still be read after the component is freed.
    int* checks = nullptr;
    Routine WaitForNothing() {
        // Reads the component in every check, as a condition on its owner's state does.
        const std::function<bool()> never = [this] { return ++*checks < 0; };
        co_await WaitUntil(never);
    }
};

TEST(Routine, AConditionIsNoLongerCheckedOnceItsOwnerIsGone) {
    HeadlessDriver driver;
    int checks = 0;
    Watched& owner = driver.world().CreateObject("owner").AddComponent<Watched>();
    owner.checks = &checks;
    RoutineHandle waiting = Routines::Start(owner, owner.WaitForNothing());
    driver.Step();
    const int checked = checks;
    EXPECT_GT(checked, 0);
    Destroy(owner.gameObject());
    driver.RunFrames(3);  // the owner is freed at the end of the first; its routine ends unchecked
    // One more check is allowed, in the frame at whose end the owner is freed.
    EXPECT_LE(checks, checked + 1);
    EXPECT_FALSE(waiting.IsRunning());
}

Routine Throws() {
    // Waits first, so the exception is thrown from a frame's pass and not inside Start.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine AwaitsThrower(Journal* journal) {
    // The exception passes through this await, so the line below is not reached and the outer
    // routine fails too.
    co_await Throws();
    Note(journal, "never");
}

TEST(Routine, FailuresAndRefusedStartsAreLogged) {
    HeadlessDriver driver;
    Journal journal;
    ScopedLogCapture capture;
    RoutineHandle failing = Routines::StartGlobal(AwaitsThrower(&journal));
    driver.RunFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(journal.empty());

    GameObject& sleeping = driver.world().CreateObject("sleeping");
    sleeping.SetActive(false);
    RoutineHandle refused = Routines::Start(sleeping.AddComponent<Host>(), Forever(&journal, "x"));
    EXPECT_FALSE(refused);
    // Compares the complete log: the exception is reported once although two nested routines fail,
    // and the refused start adds one line.
    EXPECT_EQ(capture.Lines(),
              (std::vector<LogLine>{{LogLevel::Error, "Routine stopped by an exception: boom"},
                                    {LogLevel::Error, "Routines::Start : sleeping is inactive"}}));
}

Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

TEST(Routine, ARoutineOfAnOlderWorldsComponentRunsAndStopsWithThatWorld) {
    World older;
    Host& host = older.CreateObject("host").AddComponent<Host>();
    World newer;  // current from here on
    int frames = 0;
    // Start looks up the owner's world, so the routine joins `older` although `newer` is the
    // current one.
    RoutineHandle counting = Routines::Start(host, CountFrames(&frames));
    newer.Step(0.5f);
    // Stepping the other world leaves the routine waiting.
    EXPECT_EQ(frames, 0);
    older.Step(0.5f);
    EXPECT_EQ(frames, 1);
    host.gameObject().SetActive(false);
    older.Step(0.5f);
    // The step after the deactivation ends the routine before it is resumed, so the count stays at
    // 1.
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(counting.IsRunning());
}

}  // namespace
}  // namespace pawpair::engine
