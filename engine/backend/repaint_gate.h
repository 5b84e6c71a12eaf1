#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/pixel_rect.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Remembers what a window shows, so that a frame that would look the same is neither painted nor
// presented and a window waiting for a tap costs next to nothing. Besides the draw list, what
// the picture depends on (the output size, the background, the pixels behind the texture names)
// is compared; a window uncovered or resized, or anything else that may have spoiled the shown
// pixels, makes the next frame paint. A frame that is painted need only be presented where it
// differs from the one before (ChangedParts). Pixels are the output's (a window's renderer
// pixels), whatever paints them.
class RepaintGate {
  public:
    struct Surroundings {
        int outputWidth = 0;  // output pixels
        int outputHeight = 0;
        Color background;
        uint64_t texturesVersion = 0;  // rises whenever the pixels behind a texture name change
        friend bool operator==(const Surroundings&, const Surroundings&) = default;
    };

    // True when `list` in `surroundings` would not look like the frame shown; it is then taken
    // as the one shown, so the caller must paint and present it.
    bool NeedsPaint(const DrawList& list, const Surroundings& surroundings);
    // After NeedsPaint said true, with where each item of its list puts its pixels (one
    // rectangle per item, as the painter measures them): the parts of the output where that list
    // may look other than the frame shown before it. None when the whole output is to be
    // presented: nothing trustworthy was shown, or the change covers half of it or more.
    std::optional<std::vector<PixelRect>> ChangedParts(const std::vector<PixelRect>& bounds);
    // The shown pixels are not to be trusted: the next frame paints.
    void Invalidate() { shown_ = false; }
    // The frame shown is not yet what its list paints in these parts: the next frame paints
    // them again.
    void Spoil(const std::vector<PixelRect>& parts);

  private:
    bool shown_ = false;
    DrawList list_;
    Surroundings surroundings_;
    std::optional<std::vector<PixelRect>> bounds_;  // of list_'s items, once ChangedParts has them
    // The frame shown before list_, while it is known what it showed where.
    std::optional<DrawList> previous_;
    std::vector<PixelRect> previousBounds_;
    std::vector<PixelRect> spoiled_;        // of the frame shown
    std::vector<PixelRect> spoiledBefore_;  // of previous_, to be painted with list_
};

}  // namespace pawpair::engine
