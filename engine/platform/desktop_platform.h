#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/adjustable_clock.h"
#include "engine/platform/platform.h"

namespace pawpair::engine {

// The platform services of the desktop and headless builds. In a window URLs go to the desktop
// opener and shared text to the clipboard that the window backend provides; headless both are
// only logged, so that a bot or a test run on a desktop opens nothing there. Vibration is only
// logged.
class DesktopPlatform final : public Platform {
  public:
    // Puts text on the system clipboard; false when the clipboard refused it.
    using ClipboardWriter = std::function<bool(const std::string& text)>;

    // Without a clipboard shared text is only logged. The wall clock is `clock`, which must
    // outlive the platform; none: the system's.
    explicit DesktopPlatform(ClipboardWriter clipboard = {},
                             const AdjustableClock* clock = nullptr);
    // A headless run's: links and shares are logged and go nowhere.
    static std::unique_ptr<DesktopPlatform> Headless(const AdjustableClock* clock = nullptr);

    void OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;
    void Vibrate(int milliseconds) override;
    bool IsNetworkReachable() const override;
    ShadowQuality GetShadowQuality() const override { return shadowQuality_; }
    void SetShadowQuality(ShadowQuality quality) override { shadowQuality_ = quality; }
    DateTimeOffset Now() const override;

  private:
    ClipboardWriter clipboard_;
    bool headless_ = false;
    const AdjustableClock* clock_;
    ShadowQuality shadowQuality_ = ShadowQuality::All;
};

}  // namespace pawpair::engine
