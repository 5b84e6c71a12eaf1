#pragma once

#include "engine/core/main_thread_queue.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"

namespace pawpair::engine {

// Wraps every callback so that, whichever thread the SDK reports on, the callback itself runs on
// the main thread of the world behind `mainThread` (World::mainThread()), in that world's next
// MainThread phase. Reports that arrive once that world is gone are dropped. Game code subscribes
// through this and never sees an SDK thread.
RewardedVideoEvents DeliverOnMainThread(RewardedVideoEvents events, MainThreadHandle mainThread);

}  // namespace pawpair::engine
