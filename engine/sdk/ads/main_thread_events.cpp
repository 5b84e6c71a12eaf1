/*
 * Wraps each callback of a set in one that only enqueues it on a main thread handle, so the
 * reporting thread never runs the callback itself.
 */
#include "engine/sdk/ads/main_thread_events.h"

#include <string>
#include <utility>

namespace pawpair::engine {
namespace {

std::function<void()> Deferred(std::function<void()> callback, const MainThreadHandle& mainThread) {
    // An unset callback stays unset. Wrapped, it would look set and later throw
    // std::bad_function_call when the queue called it.
    if (!callback) {
        return {};
    }
    return [callback = std::move(callback), mainThread] { mainThread.Enqueue(callback); };
}

}  // namespace

RewardedVideoEvents DeliverOnMainThread(RewardedVideoEvents events, MainThreadHandle mainThread) {
    RewardedVideoEvents deferred;
    deferred.loaded = Deferred(std::move(events.loaded), mainThread);
    if (events.failedToLoad) {
        deferred.failedToLoad = [callback = std::move(events.failedToLoad),
                                 mainThread](const std::string& message) {
            // The message is captured by value, because the reference may be dead by the time the
            // queue runs.
            mainThread.Enqueue([callback, message] { callback(message); });
        };
    }
    deferred.opening = Deferred(std::move(events.opening), mainThread);
    deferred.started = Deferred(std::move(events.started), mainThread);
    deferred.rewarded = Deferred(std::move(events.rewarded), mainThread);
    deferred.closed = Deferred(std::move(events.closed), mainThread);
    deferred.leftApplication = Deferred(std::move(events.leftApplication), mainThread);
    return deferred;
}

}  // namespace pawpair::engine
