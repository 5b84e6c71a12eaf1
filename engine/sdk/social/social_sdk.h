#pragma once

#include <functional>

namespace pawpair::engine {

// A social platform SDK, used only to report that the app was activated.
class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the SDK; `onInitialized` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace pawpair::engine
