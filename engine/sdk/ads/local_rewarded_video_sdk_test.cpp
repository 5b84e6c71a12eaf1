/*
 * Checks the order, the thread and the exact frame of the events that the local rewarded video
 * reports. Most tests drive a HeadlessAds run, where each step moves the SDK's clock by one frame
 * of 1/60 s and an EventLog collects what the worker reports, so a delay turns into a frame
 * number: 1.5 s is 90 frames. PlayAMinute instead passes the events to the main thread and lets
 * its callbacks drive the SDK. The last test uses wall time and waits for events in place of
 * stepping frames.
 */
#include "engine/sdk/ads/local_rewarded_video_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/time.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/sdk/ads/frame_sdk_clock_drive.h"
#include "engine/sdk/ads/main_thread_events.h"

namespace pawpair::engine {
namespace {

using namespace std::chrono_literals;

// Records every event with the thread that reported it.
class EventLog {
  public:
    RewardedVideoEvents Events() {
        // Each callback keeps its own copy of the name but only a pointer to this log, so the log
        // must outlive the SDK subscribed to it. The list below follows the field order of
        // RewardedVideoEvents.
        auto record = [this](std::string name) { return [this, name] { Add(name); }; };
        return {record("loaded"),
                [this](const std::string& message) { Add("failedToLoad: " + message); },
                record("opening"),
                record("started"),
                record("rewarded"),
                record("closed"),
                record("leftApplication")};
    }

    std::vector<std::string> Names() {
        std::lock_guard lock{mutex_};
        return names_;
    }

    // The events so far, once at least `count` have arrived in real time.
    std::vector<std::string> WaitFor(size_t count) {
        // After 10 s without enough events the expectation fails, but the events so far are still
        // returned and the test goes on. The lock is held again when the wait ends, so the message
        // can read the size.
        std::unique_lock lock{mutex_};
        EXPECT_TRUE(arrived_.wait_for(lock, 10s, [&] { return names_.size() >= count; }))
            << "only " << names_.size() << " of " << count << " events arrived";
        return names_;
    }

    // Also true while nothing has been recorded, so callers check first that events arrived.
    bool AllFromAnotherThreadThan(std::thread::id caller) {
        std::lock_guard lock{mutex_};
        return std::find(threads_.begin(), threads_.end(), caller) == threads_.end();
    }

  private:
    void Add(const std::string& name) {
        {
            std::lock_guard lock{mutex_};
            names_.push_back(name);
            threads_.push_back(std::this_thread::get_id());
        }
        arrived_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> names_;
    std::vector<std::thread::id> threads_;
};

// A headless run whose SDK counts its delays in the driver's frames of 1/60 s.
struct HeadlessAds {
    explicit HeadlessAds(LocalAdSettings settings = {}, bool initialize = true)
        : ads{settings, clock} {
        ads.Subscribe(log.Events());
        if (initialize) {
            ads.Initialize("test-app");
        }
    }
    void Load() { ads.LoadAd(AdRequest{}, "rewarded-unit"); }
    uint64_t frame() { return driver.world().clock().frameCount; }

    // Steps frames until the SDK has reported `count` events in all; the frame that brought the
    // last of them, or 0 when they had not come after `limit` frames.
    uint64_t StepUntil(size_t count, int limit = 3000) {
        // A step comes before each check, so at least one frame runs even if the events are
        // already there. The count is for the whole run, not for this call: after one event,
        // waiting for two more means passing 3.
        for (int frames = 0; frames < limit; ++frames) {
            driver.Step();
            if (log.Names().size() >= count) {
                return frame();
            }
        }
        return 0;
    }

    // The order matters: the SDK is built last and destroyed first, so its worker has stopped
    // before the log it writes to and the clock it runs on go away.
    HeadlessDriver driver;
    FrameSdkClock clock;
    FrameSdkClockDrive drive{driver.world(), clock};
    EventLog log;
    LocalRewardedVideoSdk ads;
};

TEST(LocalRewardedVideoSdk, EachLoadEndsInOneOutcomeReportedFromTheWorkerInItsFrame) {
    struct Case {
        AdFill fill;
        bool initialized;
        std::string event;
        uint64_t frame;  // 1.5 s of load delay, or the next frame for a refusal
    };
    for (const Case& c :
         {Case{AdFill::Always, true, "loaded", 90},
          Case{AdFill::Never, true, "failedToLoad: No fill", 90},
          Case{AdFill::Always, false, "failedToLoad: The ad SDK is not initialized", 1}}) {
        // A fresh run for each case starts the frame count and the log anew.
        HeadlessAds run{{.fill = c.fill}, c.initialized};
        run.Load();
        EXPECT_EQ(run.StepUntil(1), c.frame) << c.event;
        EXPECT_EQ(run.log.Names(), std::vector<std::string>{c.event});
        EXPECT_EQ(run.ads.IsLoaded(), c.event == "loaded");
#ifndef __EMSCRIPTEN__  // the web build's worker runs its tasks on the frame's thread
        EXPECT_TRUE(run.log.AllFromAnotherThreadThan(std::this_thread::get_id()));
#endif
    }
}

TEST(LocalRewardedVideoSdk, AWatchedVideoRewardsInTheFrameItsCountdownRunsOut) {
    HeadlessAds run;  // 1.5 s to load, 5 s of video
    run.Load();
    ASSERT_EQ(run.StepUntil(1), 90u);
    run.ads.Show();
    // The clock has not moved since Show, so the full length is left and an exact comparison
    // holds.
    EXPECT_EQ(run.ads.FrameState().secondsLeft, 5.0f);
    EXPECT_FALSE(run.ads.IsLoaded());
    EXPECT_EQ(run.StepUntil(3), 91u) << "opening and started come with the next frame";

    // Frame 91 + 149 = 240, which is 150 frames or 2.5 s after Show in frame 90. The tolerance
    // below allows for rounding, as 1/60 has no exact binary form.
    run.driver.RunFrames(149);
    VideoAdFrameState frame = run.ads.FrameState();
    EXPECT_TRUE(frame.showing);
    EXPECT_NEAR(frame.secondsLeft, 2.5f, 1e-4f);
    EXPECT_FALSE(frame.rewardEarned);

    // The countdown began in frame 90 and takes 5 * 60 = 300 frames. The video then stays on show
    // until it is closed.
    EXPECT_EQ(run.StepUntil(4), 390u);
    frame = run.ads.FrameState();
    EXPECT_TRUE(frame.showing);
    EXPECT_EQ(frame.secondsLeft, 0.0f);
    EXPECT_TRUE(frame.rewardEarned);

    run.ads.PressClose();
    // The close is made between frames, so its event waits for the next advance.
    EXPECT_EQ(run.StepUntil(5), 391u);
    EXPECT_EQ(run.log.Names(),
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_FALSE(run.ads.FrameState().showing);
#ifndef __EMSCRIPTEN__  // the web build's worker runs its tasks on the frame's thread
    EXPECT_TRUE(run.log.AllFromAnotherThreadThan(std::this_thread::get_id()));
#endif
}

TEST(LocalRewardedVideoSdk, ClosingEarlyGivesNoRewardNotEvenToTheNextVideo) {
    HeadlessAds run{{.loadDelay = 100ms, .videoLength = 1000ms}};  // 6 and 60 frames
    run.Load();
    ASSERT_EQ(run.StepUntil(1), 6u);
    // The first countdown is due in frame 6 + 60 = 66 and is not cancelled by the close.
    run.ads.Show();  // its countdown would run out in frame 66
    run.driver.Step();
    run.ads.PressClose();
    run.Load();
    // Loading again in frame 7 ends 6 frames later, in 13. The five events are loaded, opening,
    // started, closed and loaded.
    ASSERT_EQ(run.StepUntil(5), 13u);
    run.ads.Show();
    // The second video is showing when the first countdown comes due in frame 66. Its own reward
    // comes in 13 + 60 = 73; a reward in 66 would make this wait end seven frames early.
    EXPECT_EQ(run.StepUntil(8), 73u) << "rewarded by the first video's countdown";
    run.ads.PressClose();
    EXPECT_EQ(run.StepUntil(9), 74u);
    EXPECT_EQ(run.log.Names(),
              (std::vector<std::string>{"loaded", "opening", "started", "closed", "loaded",
                                        "opening", "started", "rewarded", "closed"}));
}

TEST(LocalRewardedVideoSdk, ShowWithoutALoadedVideoDoesNothing) {
    HeadlessAds run{{.fill = AdFill::Never}};
    // Nothing has been loaded yet. If this call showed a video, opening would be the first event
    // and the wait below would end in frame 1.
    run.ads.Show();
    run.Load();
    ASSERT_EQ(run.StepUntil(1), 90u);
    run.ads.Show();
    EXPECT_FALSE(run.ads.FrameState().showing);
    // A failed load leaves the SDK ready to load again: asked for in frame 90, the second one ends
    // in 180.
    run.Load();
    EXPECT_EQ(run.StepUntil(2), 180u);
    // Ten seconds, longer than the 5 s video, so a showing started by mistake would have added its
    // events to the log.
    run.driver.RunFrames(600);
    EXPECT_EQ(run.log.Names(),
              (std::vector<std::string>{"failedToLoad: No fill", "failedToLoad: No fill"}));
}

TEST(LocalRewardedVideoSdk, LoadsAskedForDuringALoadAreAnsweredByThatLoad) {
    HeadlessAds run;
    run.Load();
    run.driver.RunFrames(30);
    run.Load();
    run.driver.RunFrames(30);
    run.Load();
    // Counted from the first request in frame 0. Those made in frames 30 and 60 neither restart
    // the delay nor extend it.
    EXPECT_EQ(run.StepUntil(1), 90u);
    // Separate loads for the later requests would have reported in frames 120 and 150, well within
    // these frames.
    run.driver.RunFrames(300);
    EXPECT_EQ(run.log.Names(), std::vector<std::string>{"loaded"});
}

// Game code that shows every video it gets, watches it to the end and loads again after each
// close or failure: what it hears, frame by frame, in a minute of a headless run.
std::vector<std::pair<uint64_t, std::string>> PlayAMinute(uint64_t seed) {
    HeadlessDriver driver;
    FrameSdkClock clock;
    FrameSdkClockDrive drive{driver.world(), clock};
    // Needs no lock, because the callbacks that fill it are delivered on the main thread, which
    // also reads it.
    std::vector<std::pair<uint64_t, std::string>> heard;
    LocalRewardedVideoSdk ads{{.fill = AdFill::Flaky, .flakyFillRate = 0.5, .seed = seed}, clock};
    auto hear = [&heard](std::string name) { heard.emplace_back(Time::frameCount(), name); };
    ads.Initialize("test-app");
    // The callbacks left unset record nothing, so in the returned list a reward directly follows
    // its loaded event.
    RewardedVideoEvents game;
    game.loaded = [&] {
        hear("loaded");
        ads.Show();
    };
    game.failedToLoad = [&](const std::string& message) {
        hear("failedToLoad: " + message);
        ads.LoadAd({}, "rewarded-unit");
    };
    // Closing from within the reward starts the next round: a video loaded in frame 90 rewards in
    // 390.
    game.rewarded = [&] {
        hear("rewarded");
        ads.PressClose();
    };
    game.closed = [&] {
        hear("closed");
        ads.LoadAd({}, "rewarded-unit");
    };
    ads.Subscribe(DeliverOnMainThread(game, driver.world().mainThread()));
    ads.LoadAd({}, "rewarded-unit");
    driver.RunSeconds(60);
    return heard;
}

TEST(LocalRewardedVideoSdk, AHeadlessRunWithASeedReplaysFrameForFrame) {
    const auto first = PlayAMinute(7);
    for (int replay = 0; replay < 3; ++replay) {
        // The pairs hold frame numbers as well as names, so an event that comes one frame late
        // fails the comparison.
        EXPECT_EQ(PlayAMinute(7), first);
    }
    ASSERT_FALSE(first.empty());
    // Holds whichever way the first draw goes, since a load takes its 90 frames whether or not it
    // fills.
    EXPECT_EQ(first.front().first, 90u) << "heard in the MainThread phase of the frame it was due";
    auto count = [&first](const std::string& name) {
        return std::count_if(first.begin(), first.end(),
                             [&name](const auto& event) { return event.second == name; });
    };
    // The seed has to give both outcomes within the minute, or the replays would compare only one
    // path.
    EXPECT_NE(count("failedToLoad: No fill"), 0);
    EXPECT_NE(count("rewarded"), 0);
    // Shown in the frame it loaded in, each video rewards 5 s of frames later.
    for (size_t i = 1; i < first.size(); ++i) {
        if (first[i].second == "rewarded") {
            EXPECT_EQ(first[i - 1].second, "loaded");
            EXPECT_EQ(first[i].first, first[i - 1].first + 300) << "event " << i;
        }
    }
}

TEST(LocalRewardedVideoSdk, InAWindowTheDelaysRunOnWallTimeWithoutFrames) {
    PAWPAIR_SKIP_ON_WEB("threads: a clock that moves by itself needs a worker of its own");
    EventLog log;
    LocalRewardedVideoSdk ads{{.loadDelay = 5ms, .videoLength = 30ms}, WallSdkClock::Shared()};
    ads.Subscribe(log.Events());
    ads.Initialize("test-app");
    ads.LoadAd({}, "rewarded-unit");
    // Show does nothing until the load has finished, so the loaded event has to arrive first.
    log.WaitFor(1);
    ads.Show();
    EXPECT_TRUE(ads.FrameState().showing);
    // The fourth event is the reward. The SDK marks it earned before reporting it, so the state
    // read next already shows it.
    log.WaitFor(4);
    EXPECT_TRUE(ads.FrameState().rewardEarned);
    ads.PressClose();
    EXPECT_EQ(log.WaitFor(5),
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_TRUE(log.AllFromAnotherThreadThan(std::this_thread::get_id()));
}

}  // namespace
}  // namespace pawpair::engine
