#pragma once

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

}  // namespace pawpair::engine
