#include "engine/backend/sdl/window_fit.h"

#include <algorithm>

namespace pawpair::engine {

DesktopRect FitPortraitWindow(const DesktopRect& usable, const WindowFrame& frame) {
    const int roomWidth = usable.width - frame.left - frame.right;
    const int roomHeight = usable.height - frame.top - frame.bottom;
    // The full height where the width allows it, else the full width; the other side rounds
    // down, so the shape is 9:16 to within a pixel.
    int height = std::max(roomHeight, kPortraitHeight);
    int width = height * kPortraitWidth / kPortraitHeight;
    if (width > roomWidth) {
        width = std::max(roomWidth, kPortraitWidth);
        height = width * kPortraitHeight / kPortraitWidth;
    }
    const int framedWidth = width + frame.left + frame.right;
    const int framedHeight = height + frame.top + frame.bottom;
    return {usable.x + (usable.width - framedWidth) / 2 + frame.left,
            usable.y + (usable.height - framedHeight) / 2 + frame.top, width, height};
}

std::optional<DesktopRect> FramedFit::FrameReported(const WindowFrame& frame) {
    if (framed_ || frame.top + frame.left + frame.bottom + frame.right <= 0) {
        return std::nullopt;
    }
    framed_ = true;
    if (!fitted_) {
        return std::nullopt;
    }
    return FitPortraitWindow(usable_, frame);
}

}  // namespace pawpair::engine
