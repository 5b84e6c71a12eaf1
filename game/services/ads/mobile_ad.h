#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/main_thread_queue.h"
#include "game/services/ads/ads.h"

namespace pawpair {

// An ad object that loads itself, retrying a failed load after a growing delay, and hands the
// callbacks of its latest Show to the main thread. Its event handlers must run on the main thread
// (subscribe them through engine::DeliverOnMainThread), so that `requesting` and `retry` are only
// ever touched there. Main thread only.
class MobileAd : public Ads {
  public:
    // Schedules the first load on `mainThread`, the queue of the world the ad belongs to.
    MobileAd(std::string adUnitId, Type adType, engine::MainThreadHandle mainThread);
    ~MobileAd() override = default;
    MobileAd(const MobileAd&) = delete;
    MobileAd& operator=(const MobileAd&) = delete;

    // Seconds to wait before the load that follows `failures` failed loads: 0 for the first
    // attempt, the last entry (600) for a count out of range.
    double GetRetryTime(int failures) const;
    // Waits GetRetryTime(retry) unscaled seconds on the main thread, then runs OnRequest. A failure
    // to schedule or to start the load is logged and clears `requesting`, so a later Request tries
    // again.
    void Request() override;
    void Show(std::function<void()> complete, std::function<void()> fail) override;
    // Queues `callback`, if set, for the main thread's next frame; `delayTime` is unused.
    void Call(std::function<void()> callback, float delayTime = 0.0f);

    virtual void Hide() {}
    bool IsShowing() const override { return showing_; }

    std::function<void()> OnComplete;
    std::function<void()> OnFail;
    bool requesting = false;
    std::array<double, 14> retryTimes{0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};
    int retry = 0;

  protected:
    // Starts one load; may throw.
    virtual void OnRequest() = 0;
    virtual void OnShow() = 0;

    virtual void HandleOnAdFailedToLoad(const std::string& message);
    virtual void HandleOnAdClosed();
    virtual void HandleOnAdLoaded();
    virtual void HandleOnAdOpened();
    virtual void HandleOnAdLeavingApplication() {}

    // Expires with the ad: a handler queued for later checks it before it touches the ad.
    std::weak_ptr<const int> Alive() const { return alive_; }

    const engine::MainThreadHandle& mainThread() const { return mainThread_; }

  private:
    void RunRequest();
    void RequestFailed(const std::string& why);

    engine::MainThreadHandle mainThread_;
    bool showing_ = false;
    std::shared_ptr<const int> alive_ = std::make_shared<int>(0);
};

}  // namespace pawpair
