#pragma once

#include <functional>
#include <string>

namespace pawpair::engine {

// The targeting a real SDK's request builder would carry; the game asks for the default request.
struct AdRequest {};

// What the SDK reports about the shared rewarded video. Callbacks run on the SDK's own thread,
// never the caller's: the game hands each one to its main thread before touching game state.
struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

// A mobile advertising SDK's rewarded video, one shared video per app. Every load ends in exactly
// one `loaded` or `failedToLoad`; a shown video reports `opening`, `started`, then `rewarded` if
// it was watched to the end, and `closed`.
class RewardedVideoSdk {
  public:
    virtual ~RewardedVideoSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // Replaces the event callbacks; safe while a load or a showing is under way.
    virtual void Subscribe(RewardedVideoEvents events) = 0;
    // Starts loading a video. A load asked for while one is under way is ignored; that one reports.
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void Show() = 0;
};

}  // namespace pawpair::engine
