#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pawpair {

// The base of one ad object of the run.
class Ads {
  public:
    enum class Type : int32_t { Rewarded = 0 };

    virtual ~Ads() = default;

    virtual void Initialize() = 0;
    // Shows the ad if it is loaded; `complete` once it earned its reward, `fail` if a load fails.
    virtual void Show(std::function<void()> complete, std::function<void()> fail) = 0;
    virtual void Destroy() = 0;
    // Schedules a load unless one is already scheduled or under way.
    virtual void Request() = 0;
    virtual bool IsLoaded() const = 0;
    // The ad is on the screen: from the SDK's report that it opens to the one that it closed.
    virtual bool IsShowing() const = 0;

    // The SDK's identifier of the ad unit this object loads.
    std::string AdUnitId;
    Type type = Type::Rewarded;
};

}  // namespace pawpair
