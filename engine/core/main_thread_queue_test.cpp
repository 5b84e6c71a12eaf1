/*
 * Checks when queued main-thread actions run, in which order, and what happens to them when their
 * world ends. The tests drive a HeadlessDriver frame by frame and record the frame count or a line
 * as each action runs. Expected frames follow from a step of 1/60 second: frame n has unscaled
 * time n/60, and time is 0 before the first. Actions are posted through a MainThreadHandle or, for
 * the current world, through MainThreadDispatcher.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/lifecycle_recorder_test_support.h"
#include "engine/core/main_thread.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

TEST(MainThreadQueue, AnActionQueuedForATornDownWorldNeverRunsInTheNextOne) {
    Lines ran;
    MainThreadHandle kept;
    {
        HeadlessDriver first;
        kept = first.world().mainThread();
        EXPECT_TRUE(kept.Enqueue([&] { ran.push_back("queued before the end"); }));
        MainThreadDispatcher::EnqueueDelayed(0.5, [&] { ran.push_back("delayed"); });
    }
    HeadlessDriver second;
    EXPECT_FALSE(kept.Enqueue([&] { ran.push_back("posted after the end"); }));
    EXPECT_FALSE(MainThreadHandle{}.Enqueue([&] { ran.push_back("posted nowhere"); }));
    // Sixty frames make one second, well past the 0.5 second delay, so an action carried over into
    // the second world would have shown up.
    second.RunFrames(60);
    EXPECT_THAT(ran, IsEmpty());
}

struct DelayCase {
    const char* name;
    double seconds;
    bool fromUpdate;  // queued in frame 1's Update rather than before any frame
    uint64_t frame;   // the frame whose MainThread phase runs it
};

// Queues one action from Update in the frame its owner is told to, as game code does.
struct Poster : Component {
    std::function<void()> post;
    void Update() override {
        if (post) {
            // Emptying post before the call makes it run once, though Update comes round every
            // frame.
            std::exchange(post, nullptr)();
        }
    }
};

class MainThreadDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(MainThreadDelay, RunsInTheFirstFrameWhoseUnscaledTimeReachesIt) {
    const DelayCase& c = GetParam();
    HeadlessDriver driver;
    World& world = driver.world();
    // If scaled time counted, a delay of 1/60 second would take four frames instead of one.
    Time::SetTimeScale(0.25f);  // game time does not count
    uint64_t ranIn = 0;
    auto post = [&] {
        MainThreadDispatcher::EnqueueDelayed(c.seconds, [&] { ranIn = Time::frameCount(); });
    };
    if (c.fromUpdate) {
        world.CreateObject("poster").AddComponent<Poster>().post = post;
    } else {
        post();
    }
    // Stops one frame short to show that the action does not run early; for frame 1 this runs no
    // frames at all.
    driver.RunFrames(static_cast<int>(c.frame) - 1);
    EXPECT_EQ(ranIn, 0u);
    driver.Step();
    EXPECT_EQ(ranIn, c.frame);
}

// A post from frame 1's Update counts from 1/60, so 0.05 seconds (3/60) comes due at 4/60, in
// frame 4. With no delay it still runs in frame 1, as the MainThread phase follows Update. The
// extra 1e-4 in the last case must exceed the time tolerance to push the action into frame 2.
INSTANTIATE_TEST_SUITE_P(Frames, MainThreadDelay,
                         ::testing::Values(DelayCase{"NoDelayBetweenFrames", 0, false, 1},
                                           DelayCase{"NegativeIsNoDelay", -3, false, 1},
                                           DelayCase{"NoDelayFromUpdate", 0, true, 1},
                                           DelayCase{"OneFrame", 1.0 / 60, false, 1},
                                           DelayCase{"OneFrameFromUpdate", 1.0 / 60, true, 2},
                                           DelayCase{"ThreeFramesFromUpdate", 0.05, true, 4},
                                           DelayCase{"HalfASecond", 0.5, false, 30},
                                           DelayCase{"JustOverAFrame", 1.0 / 60 + 1e-4, false, 2}),
                         [](const auto& test) { return std::string{test.param.name}; });

TEST(MainThreadQueue, DueActionsRunInDueTimeThenQueueOrderAndTheirPostsWaitAFrame) {
    HeadlessDriver driver;
    MainThreadHandle queue = driver.world().mainThread();
    Lines ran;
    auto note = [&](std::string line) {
        return [&ran, line] { ran.push_back(line + "@" + std::to_string(Time::frameCount())); };
    };
    queue.EnqueueDelayed(0.05, note("late"));
    queue.EnqueueDelayed(1.0 / 60, note("soon 1"));
    queue.Enqueue([&, note] {
        ran.push_back("now@" + std::to_string(Time::frameCount()));
        // Posted during frame 1's phase and due at 1/60, it waits for frame 2 but still precedes
        // "between", due at 0.02.
        queue.Enqueue(note("posted by now"));
    });
    queue.EnqueueDelayed(1.0 / 60, note("soon 2"));
    queue.EnqueueDelayed(0.02, note("between"));
    driver.Step();
    // Time has reached "soon" too by frame 1, but "now" is due earlier.
    EXPECT_THAT(ran, ElementsAre("now@1", "soon 1@1", "soon 2@1"));
    driver.RunFrames(2);
    EXPECT_THAT(ran, ElementsAre("now@1", "soon 1@1", "soon 2@1", "posted by now@2", "between@2",
                                 "late@3"));
}

TEST(MainThreadQueue, DelaysCountOnWhileTheApplicationIsPaused) {
    HeadlessDriver driver;
    bool ran = false;
    driver.Pause();
    driver.world().mainThread().EnqueueDelayed(0.5, [&] { ran = true; });
    // Half a second is 30 frames, so 29 paused frames fall just short and the next one reaches it.
    driver.RunFrames(29);
    EXPECT_FALSE(ran);
    driver.Step();
    EXPECT_TRUE(ran);
}

TEST(MainThreadQueue, AnotherThreadPostingWhileTheWorldEndsIsDroppedCleanly) {
    PAWPAIR_SKIP_ON_WEB("threads");
    auto driver = std::make_unique<HeadlessDriver>();
    MainThreadHandle queue = driver->world().mainThread();
    std::atomic<int> accepted{0};
    int ran = 0;  // main thread only
    std::atomic<bool> started{false};
    std::thread poster{[&] {
        started = true;
        // The loop ends only when Enqueue returns false, which is what lets join() return after
        // the driver is gone.
        while (queue.Enqueue([&] { ++ran; })) {
            ++accepted;
        }
    }};
    while (!started) {
        std::this_thread::yield();
    }
    while (ran < 100) {
        driver->Step();
    }
    // Destroys the world while the other thread is still posting; joining first would wait
    // forever.
    driver.reset();
    poster.join();
    EXPECT_GT(ran, 0);
    // Compared after the join, because accepted is raised only after Enqueue returns and could
    // briefly lag behind ran. Actions still queued at the end were accepted but did not run, hence
    // not an equality.
    EXPECT_LE(ran, accepted.load());
    EXPECT_FALSE(queue.Enqueue([&] { ++ran; }));
}

}  // namespace
}  // namespace pawpair::engine
