/*
 * Finishes initialization inside the call and logs each activation.
 */
#include "engine/sdk/social/local_social_sdk.h"

#include "engine/core/log.h"

namespace pawpair::engine {

void LocalSocialSdk::Initialize(std::function<void()> onInitialized) {
    // Set before the callback, which may already ask IsInitialized.
    initialized_ = true;
    if (onInitialized) {
        onInitialized();
    }
}

void LocalSocialSdk::ActivateApp() {
    Log::Info("LocalSocialSdk::ActivateApp : app activation");
}

}  // namespace pawpair::engine
