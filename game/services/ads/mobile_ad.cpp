/*
 * Runs the load cycle of one ad. Request queues a delayed RunRequest, which calls the subclass's
 * OnRequest; the load then ends in HandleOnAdLoaded, which resets the failure count, or in
 * HandleOnAdFailedToLoad, which raises it and requests again. Closing a video requests the next
 * one. `requesting` spans the wait and the load, so at most one is pending.
 */
#include "game/services/ads/mobile_ad.h"

#include <exception>
#include <utility>

#include "game/common/report.h"

namespace pawpair {

MobileAd::MobileAd(std::string adUnitId, Type adType, engine::MainThreadHandle mainThread)
    : mainThread_{std::move(mainThread)} {
    AdUnitId = std::move(adUnitId);
    type = adType;
    // Only queues work: the pure virtual OnRequest is reached from the queue, after the derived
    // constructor has finished.
    Request();
}

double MobileAd::GetRetryTime(int failures) const {
    if (failures < 0 || static_cast<size_t>(failures) >= retryTimes.size()) {
        return retryTimes.back();
    }
    return retryTimes[static_cast<size_t>(failures)];
}

void MobileAd::Request() {
    if (requesting) {
        return;
    }
    requesting = true;
    bool queued = false;
    try {
        // `alive` is tested before `this` is used, since the ad may be destroyed during a wait of
        // up to 600 seconds.
        queued = mainThread_.EnqueueDelayed(GetRetryTime(retry), [alive = Alive(), this] {
            if (!alive.expired()) {
                RunRequest();
            }
        });
    } catch (const std::exception& error) {
        RequestFailed(error.what());
        return;
    }
    if (!queued) {
        RequestFailed("the world is gone");
    }
}

void MobileAd::RunRequest() {
    try {
        OnRequest();
    } catch (const std::exception& error) {
        RequestFailed(error.what());
    } catch (...) {
        RequestFailed("an unknown error");
    }
}

// Leaves `retry` as it was and schedules nothing: a load that could not start is not counted as a
// failed one.
void MobileAd::RequestFailed(const std::string& why) {
    requesting = false;
    Report::Warning("MobileAd::Request",
                    "the load of \"" + AdUnitId + "\" could not start (" + why + ")");
}

void MobileAd::Show(std::function<void()> complete, std::function<void()> fail) {
    OnComplete = std::move(complete);
    OnFail = std::move(fail);
    if (IsLoaded()) {
        OnShow();
    }
}

void MobileAd::Call(std::function<void()> callback, float /*delayTime*/) {
    if (callback) {
        mainThread_.Enqueue(std::move(callback));
    }
}

void MobileAd::HandleOnAdFailedToLoad(const std::string& message) {
    // Both steps must precede Request: with `requesting` still set it would return at once, and
    // the delay is read from the new count, so the first failure waits retryTimes[1], 2 seconds.
    requesting = false;
    ++retry;
    // A showing's fail callback answers one failure: later retries must not report that showing
    // again and again.
    Call(std::exchange(OnFail, {}));
    Request();
    Report::Warning("MobileAd::HandleOnAdFailedToLoad",
                    "\"" + AdUnitId + "\" failed to load: " + message);
}

void MobileAd::HandleOnAdClosed() {
    showing_ = false;
    Request();
}

void MobileAd::HandleOnAdOpened() {
    showing_ = true;
}

void MobileAd::HandleOnAdLoaded() {
    requesting = false;
    retry = 0;
}

}  // namespace pawpair
