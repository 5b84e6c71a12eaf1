#include "engine/sdk/ads/main_thread_events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"

namespace pawpair::engine {
namespace {

using namespace std::chrono_literals;

// What game code saw: each event with whether it arrived on the main thread inside a frame. The
// vector is touched only by the callbacks, so ThreadSanitizer flags any delivery off the main
// thread as a race with the test's reads.
struct Arrival {
    std::string name;
    bool onMainThreadInFrame;
    bool operator==(const Arrival&) const = default;
    friend void PrintTo(const Arrival& arrival, std::ostream* out) {
        *out << arrival.name
             << (arrival.onMainThreadInFrame ? " (main, in frame)" : " (elsewhere)");
    }
};

class MainThreadAds : public ::testing::Test {
  protected:
    RewardedVideoEvents Recording() {
        auto record = [this](std::string name) {
            return [this, name] {
                arrivals.push_back({name, std::this_thread::get_id() == mainThread &&
                                              driver.world().isStepping()});
            };
        };
        return {record("loaded"),
                [this](const std::string& message) {
                    arrivals.push_back(
                        {"failedToLoad: " + message,
                         std::this_thread::get_id() == mainThread && driver.world().isStepping()});
                },
                record("opening"),
                record("started"),
                record("rewarded"),
                record("closed"),
                record("leftApplication")};
    }

    // Steps frames in real time until `count` events have reached game code.
    void StepUntil(size_t count) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (arrivals.size() < count && std::chrono::steady_clock::now() < deadline) {
            driver.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(arrivals.size(), count);
    }

    HeadlessDriver driver;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Arrival> arrivals;
};

TEST_F(MainThreadAds, AWatchedVideoReportsEveryEventOnTheMainThreadDuringAFrame) {
    PAWPAIR_SKIP_ON_WEB("threads: a clock that moves by itself needs a worker of its own");
    LocalRewardedVideoSdk sdk{{.fill = AdFill::Always, .loadDelay = 5ms, .videoLength = 30ms}};
    sdk.Initialize("app");
    sdk.Subscribe(DeliverOnMainThread(Recording(), driver.world().mainThread()));
    sdk.LoadAd({}, "unit");
    StepUntil(1);
    ASSERT_TRUE(sdk.IsLoaded());
    sdk.Show();
    StepUntil(4);  // the countdown ran out and earned the reward; the frame stays until closed
    sdk.PressClose();
    StepUntil(5);
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{"loaded", true},
                                              {"opening", true},
                                              {"started", true},
                                              {"rewarded", true},
                                              {"closed", true}}));
}

TEST_F(MainThreadAds, AFailedLoadCarriesItsMessageToTheMainThread) {
    PAWPAIR_SKIP_ON_WEB("threads: a clock that moves by itself needs a worker of its own");
    LocalRewardedVideoSdk sdk{{.fill = AdFill::Never, .loadDelay = 5ms}};
    sdk.Initialize("app");
    sdk.Subscribe(DeliverOnMainThread(Recording(), driver.world().mainThread()));
    sdk.LoadAd({}, "unit");
    StepUntil(1);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(arrivals[0].onMainThreadInFrame);
    EXPECT_EQ(arrivals[0].name.rfind("failedToLoad: ", 0), 0u) << arrivals[0].name;
}

}  // namespace
}  // namespace pawpair::engine
