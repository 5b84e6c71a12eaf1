#pragma once

#include "engine/sdk/ads/rewarded_video_sdk.h"

namespace pawpair::engine {

// Wraps every callback so that, whichever thread the SDK reports on, the callback itself runs on
// the main thread in the next frame's MainThread phase. Game code subscribes through this and
// never sees an SDK thread.
RewardedVideoEvents DeliverOnMainThread(RewardedVideoEvents events);

}  // namespace pawpair::engine
