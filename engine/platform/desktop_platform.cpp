/*
 * Serves platform requests on a desktop: time comes from a given clock or the system's, URLs go to
 * a launched opener command, and shared text goes to a clipboard callback. Opening and sharing
 * return nothing, so their outcome shows only in the log. A headless instance logs these requests
 * without carrying them out.
 */
#include "engine/platform/desktop_platform.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/url_opener.h"

namespace pawpair::engine {

// The clock is kept as a bare pointer, so one that is passed in must outlive this object.
DesktopPlatform::DesktopPlatform(ClipboardWriter clipboard, const AdjustableClock* clock)
    : clipboard_{std::move(clipboard)}, clock_{clock} {}

std::unique_ptr<DesktopPlatform> DesktopPlatform::Headless(const AdjustableClock* clock) {
    auto platform = std::make_unique<DesktopPlatform>(ClipboardWriter{}, clock);
    platform->headless_ = true;
    return platform;
}

DateTimeOffset DesktopPlatform::Now() const {
    return clock_ != nullptr ? clock_->Now() : WallClock::Now();
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    // Built before the headless check, so that a URL with no command logs the same error in a
    // headless run.
    auto command = DesktopOpenerCommand(url);
    if (!command) {
        Log::Error("DesktopPlatform::OpenUrl : \"" + url + "\" is not an absolute URL; not opened");
        return;
    }
    if (headless_) {
        Log::Info("DesktopPlatform::OpenUrl : headless, so not opened: " + url);
        return;
    }
    Log::Info("DesktopPlatform::OpenUrl : " + url);
    if (!LaunchDetached(*command)) {
        Log::Error("DesktopPlatform::OpenUrl : could not start " + command->front());
    }
}

void DesktopPlatform::ShareText(const std::string& text) {
    if (headless_) {
        Log::Info("DesktopPlatform::ShareText : headless, so not shared: " + text);
        return;
    }
    // The callback is tested first because calling an empty std::function throws; a writer that
    // returns false also ends in the warning.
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
