/*
 * Carries out platform requests with desktop means and logs what became of them. Opening a URL
 * first builds a command, then launches it; sharing tries the clipboard and falls back to a
 * warning. Failures end in the log, as these calls return nothing to the caller.
 */
#include "engine/platform/desktop_platform.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/url_opener.h"

namespace pawpair::engine {

DesktopPlatform::DesktopPlatform(ClipboardWriter clipboard, const AdjustableClock* clock)
    : clipboard_{std::move(clipboard)}, clock_{clock} {}

DateTimeOffset DesktopPlatform::Now() const {
    // The clock is read anew on each call, so a later Set or Move on it shows at once.
    return clock_ != nullptr ? clock_->Now() : WallClock::Now();
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    auto command = DesktopOpenerCommand(url);
    if (!command) {
        Log::Error("DesktopPlatform::OpenUrl : \"" + url + "\" is not an absolute URL; not opened");
        return;
    }
    Log::Info("DesktopPlatform::OpenUrl : " + url);
    if (!LaunchDetached(*command)) {
        Log::Error("DesktopPlatform::OpenUrl : could not start " + command->front());
    }
}

void DesktopPlatform::ShareText(const std::string& text) {
    // Calling an empty std::function throws, so its presence is tested first.
    if (clipboard_ && clipboard_(text)) {
        Log::Info("DesktopPlatform::ShareText : copied to the clipboard: " + text);
        return;
    }
    Log::Warning("DesktopPlatform::ShareText : no clipboard to share to: " + text);
}

void DesktopPlatform::Vibrate(int milliseconds) {
    Log::Info("DesktopPlatform::Vibrate : " + std::to_string(milliseconds) + " ms");
}

bool DesktopPlatform::IsNetworkReachable() const {
    return IsAnyNetworkInterfaceUp();
}

}  // namespace pawpair::engine
