/*
 * Connects the SDK's rewarded-video events to the load cycle in MobileAd. Initialize subscribes
 * the handlers, wrapped so that they run on the main thread; OnRequest and OnShow pass the base
 * class's decisions on to the SDK. A null SDK is allowed and leaves the ad unloaded for good.
 */
#include "game/services/ads/rewarded_mobile_ad.h"

#include <utility>

#include "engine/sdk/ads/main_thread_events.h"

namespace pawpair {

RewardedMobileAd::RewardedMobileAd(std::string adUnitId, engine::RewardedVideoSdk* sdk,
                                   engine::MainThreadHandle mainThread)
    : MobileAd{std::move(adUnitId), Type::Rewarded, std::move(mainThread)}, rewardBasedVideo{sdk} {}

void RewardedMobileAd::Initialize() {
    if (rewardBasedVideo == nullptr) {
        return;
    }
    // Each handler runs on the main thread, and not at all once this ad is gone.
    auto handler = [alive = Alive(), this](void (RewardedMobileAd::*handle)()) {
        return [alive, this, handle] {
            if (!alive.expired()) {
                (this->*handle)();
            }
        };
    };
    engine::RewardedVideoEvents events;
    events.loaded = handler(&RewardedMobileAd::HandleOnAdLoaded);
    events.failedToLoad = [alive = Alive(), this](const std::string& message) {
        if (!alive.expired()) {
            HandleOnAdFailedToLoad(message);
        }
    };
    events.opening = handler(&RewardedMobileAd::HandleOnAdOpened);
    events.rewarded = handler(&RewardedMobileAd::RewardEarned);
    events.closed = handler(&RewardedMobileAd::HandleOnAdClosed);
    rewardBasedVideo->Subscribe(engine::DeliverOnMainThread(std::move(events), mainThread()));
    // The constructor has already queued the first load, so this normally returns at once; it
    // counts only when that queuing failed.
    Request();
}

bool RewardedMobileAd::IsLoaded() const {
    return rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded();
}

void RewardedMobileAd::OnRequest() {
    // Returning without a load leaves `requesting` set, so later requests end at once and nothing
    // is logged.
    if (rewardBasedVideo == nullptr) {
        return;
    }
    request = engine::AdRequest{};
    rewardBasedVideo->LoadAd(request, AdUnitId);
}

void RewardedMobileAd::OnShow() {
    // No null check is needed: MobileAd::Show gets here only when IsLoaded is true, which requires
    // an SDK.
    rewardBasedVideo->Show();
}

void RewardedMobileAd::RewardEarned() {
    Call(OnComplete);
}

}  // namespace pawpair
