#include "engine/sdk/ads/local_rewarded_video_sdk.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// A rate outside the range is pulled to its nearest end, so 1.7 becomes 1.0 and -0.2 becomes 0.0.
LocalAdSettings Checked(LocalAdSettings settings) {
    settings.flakyFillRate = std::clamp(settings.flakyFillRate, 0.0, 1.0);
    return settings;
}

}  // namespace

LocalRewardedVideoSdk::LocalRewardedVideoSdk(LocalAdSettings settings, SdkClock& clock)
    : settings_{Checked(settings)}, random_{settings.seed}, worker_{clock} {}

void LocalRewardedVideoSdk::Initialize(const std::string& appId) {
    std::lock_guard lock{mutex_};
    initialized_ = true;
    Log::Info("LocalRewardedVideoSdk::Initialize : app id \"" + appId + "\"");
}

void LocalRewardedVideoSdk::Subscribe(RewardedVideoEvents events) {
    std::lock_guard lock{mutex_};
    events_ = std::move(events);
}

// The local ad serves every request and ad unit alike.
void LocalRewardedVideoSdk::LoadAd(const AdRequest&, const std::string&) {
    std::lock_guard lock{mutex_};
    if (!initialized_) {
        PostFailure("The ad SDK is not initialized");
        return;
    }
    if (state_ == State::Showing) {
        PostFailure("A video is being shown");
        return;
    }
    if (state_ == State::Loading) {
        return;
    }
    // A load asked for in Ready passes the checks above and gives up the waiting video: IsLoaded
    // is false again until the new load fills.
    state_ = State::Loading;
    worker_.Post(settings_.loadDelay, [this] { FinishLoad(); });
}

bool LocalRewardedVideoSdk::IsLoaded() const {
    std::lock_guard lock{mutex_};
    return state_ == State::Ready;
}

void LocalRewardedVideoSdk::Show() {
    std::lock_guard lock{mutex_};
    if (state_ != State::Ready) {
        return;
    }
    state_ = State::Showing;
    shownAt_ = worker_.Now();
    rewardEarned_ = false;
    const uint64_t showing = ++showing_;
    // Posted before the countdown, so that both come ahead of the reward even when the video
    // length is zero.
    PostEvent(&RewardedVideoEvents::opening);
    PostEvent(&RewardedVideoEvents::started);
    worker_.Post(settings_.videoLength, [this, showing] { FinishVideo(showing); });
}

VideoAdFrameState LocalRewardedVideoSdk::FrameState() const {
    std::lock_guard lock{mutex_};
    if (state_ != State::Showing) {
        return {};
    }
    if (rewardEarned_) {
        return {true, 0.0f, true};
    }
    // With a 5 s video shown at 1.5 s, a clock at 4.0 s leaves 5 - 2.5 = 2.5. The clock may pass
    // the end before FinishVideo has run, hence the floor of 0.
    const double left =
        std::chrono::duration<double>(settings_.videoLength).count() - (worker_.Now() - shownAt_);
    return {true, static_cast<float>(std::max(left, 0.0)), false};
}

void LocalRewardedVideoSdk::PressClose() {
    std::lock_guard lock{mutex_};
    if (state_ != State::Showing) {
        return;
    }
    // The countdown task stays queued; FinishVideo drops it when it comes due.
    state_ = State::Idle;
    PostEvent(&RewardedVideoEvents::closed);
}

// Callers hold the mutex, which Report locks too, so the report is queued rather than made here.
void LocalRewardedVideoSdk::PostEvent(Event event) {
    worker_.Post({}, [this, event] { Report(event); });
}

void LocalRewardedVideoSdk::PostFailure(std::string message) {
    worker_.Post({}, [this, message = std::move(message)] { ReportFailure(message); });
}

// Called with the mutex held. Only Flaky draws a number, one per finished load.
bool LocalRewardedVideoSdk::DrawFill() {
    switch (settings_.fill) {
        case AdFill::Always:
            return true;
        case AdFill::Never:
            return false;
        case AdFill::Flaky:
            return random_.Range(0.0f, 1.0f) < settings_.flakyFillRate;
    }
    return false;
}

void LocalRewardedVideoSdk::FinishLoad() {
    bool filled = false;
    {
        // The state is settled before the report, so a loaded callback can call Show at once.
        std::lock_guard lock{mutex_};
        filled = DrawFill();
        state_ = filled ? State::Ready : State::Idle;
    }
    if (filled) {
        Report(&RewardedVideoEvents::loaded);
    } else {
        ReportFailure("No fill");
    }
}

void LocalRewardedVideoSdk::FinishVideo(uint64_t showing) {
    {
        std::lock_guard lock{mutex_};
        // The state alone is not enough: after a close, another video may be showing by now, under
        // a higher number.
        if (state_ != State::Showing || showing_ != showing) {
            return;
        }
        rewardEarned_ = true;
    }
    Report(&RewardedVideoEvents::rewarded);
}

// Callbacks run without the lock held, so they may call back into the SDK.
void LocalRewardedVideoSdk::Report(Event event) {
    std::function<void()> callback;
    {
        std::lock_guard lock{mutex_};
        // Copied under the lock, so a Subscribe during the call cannot destroy the callback that
        // is running.
        callback = events_.*event;
    }
    if (callback) {
        callback();
    }
}

void LocalRewardedVideoSdk::ReportFailure(const std::string& message) {
    std::function<void(const std::string&)> failedToLoad;
    {
        std::lock_guard lock{mutex_};
        failedToLoad = events_.failedToLoad;
    }
    if (failedToLoad) {
        failedToLoad(message);
    }
}

}  // namespace pawpair::engine
