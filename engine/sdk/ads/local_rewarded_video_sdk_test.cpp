#include "engine/sdk/ads/local_rewarded_video_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pawpair::engine {
namespace {

using namespace std::chrono_literals;

// Records every event with the thread that reported it.
class EventLog {
  public:
    RewardedVideoEvents Events() {
        auto record = [this](std::string name) { return [this, name] { Add(name); }; };
        return {record("loaded"),
                [this](const std::string& message) { Add("failedToLoad: " + message); },
                record("opening"),
                record("started"),
                record("rewarded"),
                record("closed"),
                record("leftApplication")};
    }

    // The events so far, once at least `count` have arrived.
    std::vector<std::string> WaitFor(size_t count) {
        std::unique_lock lock{mutex_};
        EXPECT_TRUE(arrived_.wait_for(lock, 10s, [&] { return names_.size() >= count; }))
            << "only " << names_.size() << " of " << count << " events arrived";
        return names_;
    }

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

LocalAdSettings Fast(AdFill fill, std::chrono::milliseconds videoLength = 100ms) {
    return {.fill = fill, .loadDelay = 5ms, .videoLength = videoLength};
}

struct Sdk {
    explicit Sdk(LocalAdSettings settings, bool initialize = true) : ads{settings} {
        ads.Subscribe(log.Events());
        if (initialize) {
            ads.Initialize("test-app");
        }
    }
    void Load() { ads.LoadAd(AdRequest{}, "rewarded-unit"); }

    EventLog log;
    LocalRewardedVideoSdk ads;
};

TEST(LocalRewardedVideoSdk, EachLoadEndsInOneOutcomeReportedFromTheWorker) {
    struct Case {
        AdFill fill;
        bool initialized;
        std::string event;
    };
    for (const Case& c :
         {Case{AdFill::Always, true, "loaded"}, Case{AdFill::Never, true, "failedToLoad: No fill"},
          Case{AdFill::Always, false, "failedToLoad: The ad SDK is not initialized"}}) {
        Sdk sdk{Fast(c.fill), c.initialized};
        sdk.Load();
        EXPECT_EQ(sdk.log.WaitFor(1), std::vector<std::string>{c.event});
        EXPECT_EQ(sdk.ads.IsLoaded(), c.event == "loaded");
        EXPECT_TRUE(sdk.log.AllFromAnotherThreadThan(std::this_thread::get_id()));
    }
}

TEST(LocalRewardedVideoSdk, WatchedVideoCountsDownRewardsAndClosesInOrder) {
    Sdk sdk{Fast(AdFill::Always, 100ms)};
    sdk.Load();
    sdk.log.WaitFor(1);
    sdk.ads.Show();
    VideoAdFrameState frame = sdk.ads.FrameState();
    EXPECT_TRUE(frame.showing);
    EXPECT_GT(frame.secondsLeft, 0.0f);
    EXPECT_LE(frame.secondsLeft, 0.1f);
    EXPECT_FALSE(frame.rewardEarned);
    EXPECT_FALSE(sdk.ads.IsLoaded());

    sdk.log.WaitFor(4);
    frame = sdk.ads.FrameState();
    EXPECT_TRUE(frame.showing);
    EXPECT_EQ(frame.secondsLeft, 0.0f);
    EXPECT_TRUE(frame.rewardEarned);

    sdk.ads.PressClose();
    EXPECT_EQ(sdk.log.WaitFor(5),
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_FALSE(sdk.ads.FrameState().showing);
    EXPECT_TRUE(sdk.log.AllFromAnotherThreadThan(std::this_thread::get_id()));
}

TEST(LocalRewardedVideoSdk, ClosingEarlyGivesNoRewardNotEvenToTheNextVideo) {
    Sdk sdk{Fast(AdFill::Always, 60ms)};
    sdk.Load();
    sdk.log.WaitFor(1);
    sdk.ads.Show();
    sdk.ads.PressClose();
    // The first video's countdown runs out while the second one shows.
    sdk.Load();
    sdk.log.WaitFor(5);
    sdk.ads.Show();
    sdk.log.WaitFor(8);
    EXPECT_EQ(sdk.ads.FrameState().secondsLeft, 0.0f) << "rewarded before its own countdown ended";
    sdk.ads.PressClose();
    EXPECT_EQ(sdk.log.WaitFor(9),
              (std::vector<std::string>{"loaded", "opening", "started", "closed", "loaded",
                                        "opening", "started", "rewarded", "closed"}));
}

TEST(LocalRewardedVideoSdk, ShowWithoutALoadedVideoDoesNothing) {
    Sdk sdk{Fast(AdFill::Never)};
    sdk.ads.Show();
    sdk.Load();
    sdk.log.WaitFor(1);
    sdk.ads.Show();
    EXPECT_FALSE(sdk.ads.FrameState().showing);
    sdk.Load();
    EXPECT_EQ(sdk.log.WaitFor(2),
              (std::vector<std::string>{"failedToLoad: No fill", "failedToLoad: No fill"}));
}

TEST(LocalRewardedVideoSdk, LoadsAskedForDuringALoadAreAnsweredByThatLoad) {
    Sdk sdk{{.fill = AdFill::Always, .loadDelay = 30ms}};
    sdk.Load();
    sdk.Load();
    sdk.Load();
    sdk.log.WaitFor(1);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sdk.log.WaitFor(1), std::vector<std::string>{"loaded"});
}

TEST(LocalRewardedVideoSdk, FlakyFillsSomeLoadsAndReplaysForTheSameSeed) {
    auto outcomes = [] {
        Sdk sdk{{.fill = AdFill::Flaky, .flakyFillRate = 0.5, .loadDelay = 1ms, .seed = 7}};
        for (size_t loads = 1; loads <= 30; ++loads) {
            sdk.Load();
            sdk.log.WaitFor(loads);
        }
        return sdk.log.WaitFor(30);
    };
    const std::vector<std::string> first = outcomes();
    EXPECT_EQ(outcomes(), first);
    EXPECT_NE(std::count(first.begin(), first.end(), "loaded"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "failedToLoad: No fill"), 0);
}

}  // namespace
}  // namespace pawpair::engine
