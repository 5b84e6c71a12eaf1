#pragma once

#include <string>

#include "engine/platform/wall_clock.h"

namespace pawpair::engine {

enum class ShadowQuality { Disable, HardOnly, All };

// What the system's share sheet is asked to offer.
struct ShareRequest {
    std::string text;
    std::string subject;
    std::string mimeType = "text/plain";
    // The heading of the sheet in which the player picks the app to share with.
    std::string chooserTitle;
};

// The device services the game asks for. The desktop build implements them with the operating
// system (DesktopPlatform); a phone build binds them to its platform's APIs, and tests substitute
// a fake to see what the game asked for.
class Platform {
  public:
    virtual ~Platform() = default;

    // Hands an absolute URL ("https://...") to the system's browser or store app.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShareText(const std::string& text) = 0;
    // A platform without a share sheet that takes the extras shares the text alone.
    virtual void Share(const ShareRequest& request) { ShareText(request.text); }
    virtual void Vibrate(int milliseconds) = 0;
    // True when any network other than loopback is up; says nothing about reaching a server.
    virtual bool IsNetworkReachable() const = 0;

    virtual ShadowQuality GetShadowQuality() const = 0;
    virtual void SetShadowQuality(ShadowQuality quality) = 0;

    // The wall clock: the current instant with the local offset from UTC.
    virtual DateTimeOffset Now() const { return WallClock::Now(); }
};

}  // namespace pawpair::engine
