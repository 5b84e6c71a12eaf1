#pragma once

#include <optional>

namespace pawpair::engine {

// A rectangle of the desktop in screen coordinates, y down from the top.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

// What the window manager's frame adds around the window's own area.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The game's portrait shape, designed at 1080 x 1920.
inline constexpr int kPortraitWidth = 9;
inline constexpr int kPortraitHeight = 16;

// The window's own area (inside its frame): the largest 9:16 size whose framed window fits the
// usable desktop (9:16 to within a pixel), with the framed window centred on it. Never smaller
// than 9 x 16.
DesktopRect FitPortraitWindow(const DesktopRect& usable, const WindowFrame& frame = {});

// A fitted window's place once the window manager's frame is known. The frame is known only once
// the window is shown and framed (SDL reads it from the window manager; it is none without one),
// so the window first opens fitted without it and is refitted when a frame first shows. Pure:
// the driver tells it what SDL reports and carries out what it answers.
class FramedFit {
  public:
    // `fitted`: the window was opened at FitPortraitWindow(usable); otherwise nothing is refitted.
    FramedFit(const DesktopRect& usable, bool fitted) : usable_{usable}, fitted_{fitted} {}

    // The frame SDL reports now. The first frame that is not none answers, on a fitted window,
    // the place that fits the framed window to the usable desktop; a later one answers none, so
    // that a person's move or resize is kept.
    std::optional<DesktopRect> FrameReported(const WindowFrame& frame);
    // A window manager frames the window: full screen is its to make (it puts the window back
    // where it was), not a borderless window placed by hand, which it would offset by the frame.
    bool framed() const { return framed_; }

  private:
    DesktopRect usable_;
    bool fitted_;
    bool framed_ = false;
};

}  // namespace pawpair::engine
