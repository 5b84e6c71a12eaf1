#pragma once

#include <functional>

#include "game/services/ads/ads.h"

namespace pawpair {

// The registry of the run's ad objects over the world's rewarded-video SDK. Main thread only.
class Media {
  public:
    // A rewarded video is loaded and can be shown now.
    static bool RewardedLoaded();
    // Shows a loaded ad of that type; with none loaded it does nothing and calls neither callback.
    // `onComplete` runs on the main thread once the video earned its reward.
    static void Show(Ads::Type type, std::function<void()> onComplete,
                     std::function<void()> onFail);
};

}  // namespace pawpair
