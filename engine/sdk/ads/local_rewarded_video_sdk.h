#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/core/rng.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "engine/sdk/ads/sdk_clock.h"
#include "engine/sdk/ads/task_thread.h"
#include "engine/sdk/ads/video_ad_frame.h"

namespace pawpair::engine {

enum class AdFill { Always, Never, Flaky };

struct LocalAdSettings {
    AdFill fill = AdFill::Always;
    // Share of flaky loads that fill, 0 to 1.
    double flakyFillRate = 0.5;
    std::chrono::milliseconds loadDelay{1500};
    std::chrono::milliseconds videoLength{5000};
    // The same seed replays the same flaky outcomes, on every platform.
    uint64_t seed = 1;
};

// The rewarded-video SDK of the desktop and headless builds. A load completes after the load
// delay on the SDK's worker thread, filled or not as the settings say ("No fill" otherwise). A
// shown video is a full-screen frame (VideoAdFrame) with a countdown of the video length and a
// close button; the reward is reported when the countdown runs out, and closing earlier gives
// none. Every event is reported from the worker thread.
//
// The delays are counted on the clock the host gives: wall time in a window, a FrameSdkClock
// driven by the world's frames when headless, which makes every report fall in the same frame
// on every run of a seeded script.
class LocalRewardedVideoSdk final : public RewardedVideoSdk, public VideoAdFrame {
  public:
    // The clock must outlive the SDK.
    explicit LocalRewardedVideoSdk(LocalAdSettings settings = {},
                                   SdkClock& clock = WallSdkClock::Shared());

    void Initialize(const std::string& appId) override;
    void Subscribe(RewardedVideoEvents events) override;
    // Fails with a message before Initialize or while a video is shown.
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;

    VideoAdFrameState FrameState() const override;
    void PressClose() override;

  private:
    enum class State { Idle, Loading, Ready, Showing };
    using Event = std::function<void()> RewardedVideoEvents::*;

    void PostEvent(Event event);
    void PostFailure(std::string message);
    bool DrawFill();
    void FinishLoad();
    void FinishVideo(uint64_t showing);
    void Report(Event event);
    void ReportFailure(const std::string& message);

    const LocalAdSettings settings_;
    mutable std::mutex mutex_;
    RewardedVideoEvents events_;
    bool initialized_ = false;
    State state_ = State::Idle;
    Rng random_;  // the worker's own stream: the world's belong to the main thread
    // Counts showings, so that the countdown of a closed video cannot reward a later one.
    uint64_t showing_ = 0;
    double shownAt_ = 0;  // seconds on the worker's clock
    bool rewardEarned_ = false;
    // Last member: its thread stops before the state its tasks use is destroyed.
    TaskThread worker_;
};

}  // namespace pawpair::engine
