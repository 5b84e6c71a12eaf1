/*
 * Wraps a request for a rewarded video in its analytics: whether one was available is logged
 * first, and the outcome after the game's own callback. The callbacks travel through Media::Show
 * to the ad object, which queues them for the main thread. With no video loaded both wrappers are
 * dropped, so no outcome is logged.
 */
#include "game/services/ads/ads_center.h"

#include <cstdint>
#include <utility>

#include "game/framework/singletons/first_instance.h"
#include "game/services/ads/media.h"
#include "game/services/analytics.h"

namespace pawpair {

AdsCenter* AdsCenter::Instance() {
    return framework::CurrentInstance<AdsCenter>();
}

void AdsCenter::Awake() {
    framework::ClaimFirstInstance(*this);
    // A duplicate reaches this line too; Media's per-world flag makes the second call do nothing.
    Media::Initialize();
}

void AdsCenter::ShowReward(const std::string& location, std::function<void()> onComplete,
                           std::function<void()> onFail) {
    // Measured once, so that both reports of this video carry the same value.
    const int32_t connection = Analytics::Connection();
    // Must come before Media::Show, because showing can clear the loaded state reported here.
    Analytics::VideoAdsAvailable(location, Media::RewardedLoaded(), connection);
    Media::Show(
        Ads::Type::Rewarded,
        [location, connection, onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
            Analytics::VideoAdsWatch(location, connection, true);
        },
        [location, connection, onFail = std::move(onFail)] {
            if (onFail) {
                onFail();
            }
            Analytics::VideoAdsWatch(location, connection, false);
        });
}

}  // namespace pawpair
