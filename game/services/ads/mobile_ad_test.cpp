/*
 * Checks the load and retry cycle of the rewarded ad through Media, against an SDK that the tests
 * drive by hand. Time is counted in frames: each test steps its world until a given number of
 * loads has been asked for and compares the frame. Events from the fake SDK are handled one frame
 * after they are reported, which is where the extra 1 in the expected frames comes from.
 */
#include "game/services/ads/mobile_ad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/services/ads/ads_test_support.h"
#include "game/services/ads/media.h"

namespace pawpair {
namespace {

constexpr uint64_t kFramesPerSecond = 60;

// Needs Media::Initialize first: `at` throws on an empty list. The reference is good only while
// the current world lives.
MobileAd& TheRewardedAd() {
    return dynamic_cast<MobileAd&>(*Media::adss().at(0));
}

TEST(MobileAd, RetryTimesGrowPerFailureAndStayAt600Beyond) {
    testing::AdsWorld run;
    Media::Initialize();
    const MobileAd& ad = TheRewardedAd();
    for (auto [failures, seconds] : std::vector<std::pair<int, double>>{
             {0, 0}, {1, 2}, {3, 10}, {12, 400}, {13, 600}, {14, 600}, {100, 600}, {-1, 600}}) {
        EXPECT_EQ(ad.GetRetryTime(failures), seconds) << failures << " failures";
    }
}

TEST(MobileAd, FailedLoadsRetryAfterGrowingDelaysCountedInFramesAndASuccessResets) {
    testing::AdsWorld run;
    run.sdk.failEveryLoad = true;
    engine::ScopedLogCapture log;
    Media::Initialize();

    // Each failure is handled in the frame after its load, and the next load waits from there.
    const std::vector<uint64_t> firstLoads{
        1, 1 + 1 + 2 * kFramesPerSecond, 122 + 1 + 5 * kFramesPerSecond,
        423 + 1 + 10 * kFramesPerSecond, 1024 + 1 + 20 * kFramesPerSecond};
    ASSERT_EQ(run.StepUntilLoads(firstLoads.size(), 3000), firstLoads.back());
    EXPECT_EQ(run.sdk.loadFrames, firstLoads);

    // Twenty failures in: every further attempt waits 600 s.
    run.sdk.failEveryLoad = false;
    // The fifth failure waits retryTimes[5], 60 seconds: 2225 + 1 + 3600 = 5826. This load stays
    // pending, so the test can fail it by hand below.
    ASSERT_EQ(run.StepUntilLoads(6, 4000), 2225 + 1 + 60 * kFramesPerSecond);
    MobileAd& ad = TheRewardedAd();
    // The failure reported below raises this to 20, past the 14 entries of the table, so the last
    // entry applies.
    ad.retry = 19;
    run.sdk.failEveryLoad = true;
    run.sdk.FailLoad("No fill");
    const uint64_t failedAt = run.frame() + 1;
    ASSERT_EQ(run.StepUntilLoads(7, 40000), failedAt + 600 * kFramesPerSecond);
    ASSERT_EQ(run.StepUntilLoads(8, 40000), failedAt + 1 + 2 * 600 * kFramesPerSecond);
    // Load 8 has failed too, but that is handled in the next frame, so only the failure of load 7
    // has been added to 20.
    EXPECT_EQ(ad.retry, 21);

    // One success: the load after the next video starts at once.
    run.sdk.failEveryLoad = false;
    // Turning the failures off above comes too late for load 8, so one more full wait passes
    // before load 9.
    ASSERT_EQ(run.StepUntilLoads(9, 40000), failedAt + 2 + 3 * 600 * kFramesPerSecond);
    run.sdk.FinishLoad();
    run.services.driver.Step();
    EXPECT_EQ(ad.retry, 0);
    EXPECT_FALSE(ad.requesting);
    ASSERT_TRUE(Media::RewardedLoaded());
    Media::Show(Ads::Type::Rewarded, {}, {});
    run.sdk.Close();
    // The close is handled in this frame; with `retry` at 0 the load it requests has no delay and
    // runs in the frame after.
    const uint64_t closedAt = run.frame() + 1;
    EXPECT_EQ(run.StepUntilLoads(10, 10), closedAt + 1);
}

TEST(MobileAd, ALoadThatCannotStartIsLoggedAndALaterRequestTriesAgain) {
    testing::AdsWorld run;
    run.sdk.throwOnLoad = true;
    engine::ScopedLogCapture log;
    Media::Initialize();
    ASSERT_EQ(run.StepUntilLoads(1, 10), 1u);
    EXPECT_FALSE(TheRewardedAd().requesting);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "MobileAd::Request : the load of \"\" could not start (the SDK "
                             "refused the request)"));

    run.sdk.throwOnLoad = false;
    Media::RequestAll();
    // Frame 2 shows that the refused load did not raise `retry`: the new request waits 0 seconds.
    EXPECT_EQ(run.StepUntilLoads(2, 10), 2u);
    EXPECT_TRUE(run.sdk.loading);
    EXPECT_TRUE(TheRewardedAd().requesting);
}

TEST(MobileAd, WithNoSdkInstalledNothingLoadsAndThatIsLoggedOnce) {
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    Media::Initialize();
    Media::Initialize();
    services.driver.RunFrames(5);
    Media::RequestAll();
    services.driver.RunFrames(5);
    EXPECT_FALSE(Media::RewardedLoaded());
    // Comparing the whole log also proves that the second Initialize and the load attempts without
    // an SDK add no lines.
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                               {engine::LogLevel::Warning,
                                "Media::Initialize : no rewarded-video SDK; no video will load"}}));
}

TEST(Media, EachWorldStartsAfreshAndReportsArrivingAfterItsEndAreDropped) {
    engine::RewardedVideoEvents late;
    {
        testing::AdsWorld first;
        Media::Initialize();
        ASSERT_EQ(first.StepUntilLoads(1, 10), 1u);
        // Copies the subscribed handlers, so they can still be called after the first world and
        // its ad are destroyed.
        late = first.sdk.subscribed;
    }
    // The SDK's thread of the world that ended still reports.
    testing::FromSdkThread([&late] {
        late.loaded();
        late.failedToLoad("No fill");
        late.rewarded();
        late.closed();
    });

    testing::AdsWorld second;
    EXPECT_TRUE(Media::adss().empty());
    // These frames would deliver a late report if it had reached the second world's queue. They
    // also put Initialize in frame 3, hence the load in frame 4.
    second.services.driver.RunFrames(3);
    EXPECT_TRUE(second.sdk.loadFrames.empty());
    Media::Initialize();
    EXPECT_EQ(second.sdk.initializedWith, std::vector<std::string>{""});
    EXPECT_EQ(second.StepUntilLoads(1, 10), 4u);
    EXPECT_EQ(TheRewardedAd().retry, 0);
}

}  // namespace
}  // namespace pawpair
