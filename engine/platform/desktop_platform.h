#pragma once

#include <functional>
#include <string>

#include "engine/platform/adjustable_clock.h"
#include "engine/platform/platform.h"

namespace pawpair::engine {

// The platform services of the desktop and headless builds. URLs go to the desktop opener, shared
// text goes to the clipboard that the window backend provides, and vibration is only logged.
class DesktopPlatform final : public Platform {
  public:
    // Puts text on the system clipboard; false when the clipboard refused it.
    using ClipboardWriter = std::function<bool(const std::string& text)>;

    // Without a clipboard (headless) shared text is only logged. The wall clock is `clock`, which
    // must outlive the platform; none: the system's.
    explicit DesktopPlatform(ClipboardWriter clipboard = {},
                             const AdjustableClock* clock = nullptr);

    void OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;
    void Vibrate(int milliseconds) override;
    bool IsNetworkReachable() const override;
    ShadowQuality GetShadowQuality() const override { return shadowQuality_; }
    void SetShadowQuality(ShadowQuality quality) override { shadowQuality_ = quality; }
    DateTimeOffset Now() const override;

  private:
    ClipboardWriter clipboard_;
    const AdjustableClock* clock_;
    ShadowQuality shadowQuality_ = ShadowQuality::All;
};

}  // namespace pawpair::engine
