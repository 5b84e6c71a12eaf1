/*
 * Checks the path from ShowReward to the caller's callbacks and the logged events, in a world
 * stepped frame by frame. The fixture uses a fake SDK whose reports come from another thread, so a
 * report is handled in the next frame and a callback it queues runs one frame later. The last test
 * runs the local SDK instead, on a clock tied to the frames.
 */
#include "game/services/ads/ads_center.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/ads/frame_sdk_clock_drive.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"
#include "game/services/ads/ads_test_support.h"
#include "game/services/ads/media.h"

namespace pawpair {
namespace {

using Event = testing::RecordedEvents::Event;

// The event expected before a showing. `result` is "success" or "not_available"; `connection` is 1
// by default in these tests and 0 with the network unreachable.
Event Available(const std::string& placement, const std::string& result, int32_t connection) {
    return {"video_ads_available",
            {{"ad_type", "Rewarded"},
             {"placement", placement},
             {"result", result},
             {"connection", connection}}};
}

Event Watch(const std::string& placement, const std::string& result, int32_t connection) {
    return {"video_ads_watch",
            {{"ad_type", "Rewarded"},
             {"placement", placement},
             {"result", result},
             {"connection", connection}}};
}

// What the callbacks of one ShowReward saw.
struct Callbacks {
    // The returned function refers to this object and to `world`, so both must outlive a queued
    // callback. It notes the thread and whether the world is mid-step, which a call made straight
    // from the SDK's thread would fail.
    std::function<void()> Complete(engine::World& world) {
        return [this, &world] {
            ++completes;
            onMainThreadInAFrame = std::this_thread::get_id() == mainThread && world.isStepping();
        };
    }
    std::function<void()> Fail() {
        return [this] { ++fails; };
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    int completes = 0;
    int fails = 0;
    bool onMainThreadInAFrame = false;
};

// An AdsCenter in a world whose first video has loaded.
class AdsCenterTest : public ::testing::Test, protected testing::AdsWorld {
  protected:
    void SetUp() override {
        center = &AddCenter();
        // The load scheduled while Media initialises has no delay, so it runs in frame 1.
        ASSERT_EQ(StepUntilLoads(1, 10), 1u);
        sdk.FinishLoad();
        // Lets the ad handle the load report, which clears `requesting` and `retry`, so each test
        // starts with no request pending.
        services.driver.Step();
        ASSERT_TRUE(Media::RewardedLoaded());
    }

    AdsCenter* center = nullptr;
    Callbacks callbacks;
};

TEST_F(AdsCenterTest, WithNoVideoLoadedOnlyNotAvailableIsLoggedAndNothingIsCalled) {
    // Changing the fake is enough: the ad asks the SDK each time and keeps no loaded flag of its
    // own.
    sdk.loaded = false;
    center->ShowReward("Revive", callbacks.Complete(services.world()), callbacks.Fail());
    services.driver.RunFrames(5);
    EXPECT_EQ(analytics.events, std::vector<Event>{Available("Revive", "not_available", 1)});
    EXPECT_EQ(sdk.shows, 0);
    EXPECT_EQ(callbacks.completes + callbacks.fails, 0);
}

TEST_F(AdsCenterTest, AWatchedVideoCompletesOnceOnTheMainThreadAndLogsWatched) {
    // The connection is measured once per video: both reports carry the value of the request.
    services.platform.networkReachable = false;
    center->ShowReward("Search_Pair", callbacks.Complete(services.world()), callbacks.Fail());
    services.platform.networkReachable = true;
    EXPECT_EQ(sdk.shows, 1);
    sdk.Reward();
    EXPECT_EQ(callbacks.completes, 0) << "not on the SDK's thread";
    // One frame handles the reward report, the next runs the callback it queued.
    services.driver.RunFrames(2);
    EXPECT_EQ(callbacks.completes, 1);
    EXPECT_TRUE(callbacks.onMainThreadInAFrame);

    sdk.Close();
    // The close report is handled in the first of these frames and the next load starts in the
    // second.
    services.driver.RunFrames(3);
    EXPECT_EQ(callbacks.completes, 1);
    EXPECT_EQ(callbacks.fails, 0);
    EXPECT_EQ(analytics.events, (std::vector<Event>{Available("Search_Pair", "success", 0),
                                                    Watch("Search_Pair", "Watched", 0)}));
    EXPECT_EQ(sdk.loadFrames.size(), 2u) << "the next video loads once this one closed";
}

TEST_F(AdsCenterTest, ClosingEarlyCallsNothingAndOnlyTheNextFailedLoadReportsCloseOnce) {
    center->ShowReward("Shuffle", callbacks.Complete(services.world()), callbacks.Fail());
    sdk.Close();
    const uint64_t closed = frame();
    // Frame closed + 1 handles the report and requests with `retry` at 0; frame closed + 2 runs
    // the load.
    ASSERT_EQ(StepUntilLoads(2, 10), closed + 2);
    EXPECT_EQ(callbacks.completes + callbacks.fails, 0);
    EXPECT_EQ(analytics.events, std::vector<Event>{Available("Shuffle", "success", 1)});

    sdk.failEveryLoad = true;
    sdk.FailLoad("No fill");
    // The failure of load 2 raises `retry` to 1, so load 3 waits 2 s; its own failure makes load 4
    // wait 5 s. Together that is about 420 frames at 60 per second, well within the limit of 1000.
    ASSERT_NE(StepUntilLoads(4, 1000), 0u) << "two more attempts, both failing";
    services.driver.RunFrames(2);
    // Three loads have failed by now, but the first failure took the stored callback and left an
    // empty one behind.
    EXPECT_EQ(callbacks.fails, 1);
    EXPECT_EQ(callbacks.completes, 0);
    EXPECT_EQ(analytics.events, (std::vector<Event>{Available("Shuffle", "success", 1),
                                                    Watch("Shuffle", "Close", 1)}));
}

TEST_F(AdsCenterTest, ASecondCenterDestroysItsWholeObjectAndTheFirstServesOn) {
    // Weak references, because the step below destroys both objects and plain pointers would
    // dangle.
    engine::WeakRef<AdsCenter> duplicate = &AddCenter();
    engine::WeakRef<engine::GameObject> child = &duplicate->gameObject().CreateChild("Child");
    services.driver.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_FALSE(child);
    EXPECT_EQ(AdsCenter::Instance(), center);
    EXPECT_EQ(&center->gameObject().root(),
              services.world().persistentScene().FindRoot("AdsCenter"));
    // The duplicate's Awake calls Media::Initialize as well, so a single entry in each list shows
    // that the second call did nothing.
    EXPECT_EQ(sdk.initializedWith.size(), 1u);
    EXPECT_EQ(Media::adss().size(), 1u);
}

TEST(AdsCenterLocalSdk, ARewardFromTheSdkThreadReachesOnCompleteOnlyOnTheMainThread) {
    // Declared before the services, whose SDK is handed this clock, so that it is destroyed after
    // them.
    engine::FrameSdkClock clock;
    testing::TestGameServices services;
    auto& analytics = services.runServices().Install(std::make_unique<testing::RecordedEvents>());
    auto& sdk = services.runServices().Install(
        std::make_unique<engine::LocalRewardedVideoSdk>(engine::LocalAdSettings{}, clock));
    engine::FrameSdkClockDrive drive{services.world(), clock};

    auto root = engine::GameObject::Create("AdsCenter");
    AdsCenter& center = root->AddComponent<AdsCenter>();
    services.world().activeScene().AddRoot(std::move(root));
    // Loading takes an unstated number of frames here; the bound turns a load that never ends into
    // a failed assertion instead of a hang.
    for (int frames = 0; frames < 200 && !Media::RewardedLoaded(); ++frames) {
        services.driver.Step();
    }
    ASSERT_TRUE(Media::RewardedLoaded());

    Callbacks callbacks;
    center.ShowReward("Revive", callbacks.Complete(services.world()), callbacks.Fail());
    for (int frames = 0; frames < 400 && callbacks.completes == 0; ++frames) {
        services.driver.Step();
    }
    EXPECT_EQ(callbacks.completes, 1);
    EXPECT_TRUE(callbacks.onMainThreadInAFrame);
    // Closing after the reward must add neither a second completion nor a failure.
    sdk.PressClose();
    services.driver.RunFrames(3);
    EXPECT_EQ(callbacks.completes, 1);
    EXPECT_EQ(callbacks.fails, 0);
    EXPECT_EQ(analytics.events, (std::vector<Event>{Available("Revive", "success", 1),
                                                    Watch("Revive", "Watched", 1)}));
}

}  // namespace
}  // namespace pawpair
