#include "engine/sdk/ads/main_thread_events.h"

#include <string>
#include <utility>

#include "engine/core/main_thread.h"

namespace pawpair::engine {
namespace {

std::function<void()> Deferred(std::function<void()> callback) {
    if (!callback) {
        return {};
    }
    return [callback = std::move(callback)] { MainThreadDispatcher::Enqueue(callback); };
}

}  // namespace

RewardedVideoEvents DeliverOnMainThread(RewardedVideoEvents events) {
    RewardedVideoEvents deferred;
    deferred.loaded = Deferred(std::move(events.loaded));
    if (events.failedToLoad) {
        deferred.failedToLoad = [callback =
                                     std::move(events.failedToLoad)](const std::string& message) {
            MainThreadDispatcher::Enqueue([callback, message] { callback(message); });
        };
    }
    deferred.opening = Deferred(std::move(events.opening));
    deferred.started = Deferred(std::move(events.started));
    deferred.rewarded = Deferred(std::move(events.rewarded));
    deferred.closed = Deferred(std::move(events.closed));
    deferred.leftApplication = Deferred(std::move(events.leftApplication));
    return deferred;
}

}  // namespace pawpair::engine
