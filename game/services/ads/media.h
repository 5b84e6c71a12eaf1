#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/services/ads/ads.h"

namespace pawpair {

// The registry of the run's ad objects over the world's rewarded-video SDK. Main thread only.
//
// The registry belongs to the current world (a world service): a new world starts uninitialised
// and with no ad objects, and the objects end with their world.
class Media {
  public:
    // Once per world: initialises the world's rewarded-video SDK with the app id and registers
    // the rewarded ad object, whose first load starts in the next frame. With no SDK installed
    // the ad is never loaded; that is logged here, once.
    static void Initialize();
    // A rewarded video is loaded and can be shown now.
    static bool RewardedLoaded();
    // A video is on the screen. An SDK may report the reward before the video closes: what the
    // player is to watch after it waits for this to end.
    static bool Showing();
    // Shows a loaded ad of that type; with none loaded it does nothing and calls neither callback.
    // `onComplete` runs on the main thread once the video earned its reward.
    static void Show(Ads::Type type, std::function<void()> onComplete,
                     std::function<void()> onFail);
    // Requests a load on every ad object that is not loaded.
    static void RequestAll();
    static void DestroyAll();

    // The current world's ad objects.
    static const std::vector<std::unique_ptr<Ads>>& adss();
};

}  // namespace pawpair
