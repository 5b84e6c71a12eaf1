#pragma once

#include <string>

#include "engine/core/main_thread_queue.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "game/services/ads/mobile_ad.h"

namespace pawpair {

// The rewarded video over the SDK's shared rewarded-video object. With no SDK (none installed in
// the world) it is never loaded and requests nothing. The SDK must outlive this ad.
class RewardedMobileAd final : public MobileAd {
  public:
    RewardedMobileAd(std::string adUnitId, engine::RewardedVideoSdk* sdk,
                     engine::MainThreadHandle mainThread);

    // Subscribes to the SDK's events, each handed whole to the main thread.
    void Initialize() override;
    bool IsLoaded() const override;
    void Destroy() override {}

    engine::RewardedVideoSdk* rewardBasedVideo = nullptr;
    engine::AdRequest request;

  protected:
    void OnRequest() override;
    void OnShow() override;

  private:
    void RewardEarned();
};

}  // namespace pawpair
