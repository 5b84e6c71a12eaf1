#pragma once

#include "engine/sdk/social/social_sdk.h"

namespace pawpair::engine {

// The social SDK of the desktop and headless builds: ready at once, activations are logged.
class LocalSocialSdk final : public SocialSdk {
  public:
    bool IsInitialized() const override { return initialized_; }
    // Runs `onInitialized` before returning.
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;

  private:
    bool initialized_ = false;
};

}  // namespace pawpair::engine
