#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Remembers what a window shows, so that a frame that would look the same is neither painted nor
// presented and a window waiting for a tap costs next to nothing. Besides the draw list, what
// the picture depends on (the output size, the background, the pixels behind the texture names)
// is compared; a window uncovered or resized, or anything else that may have spoiled the shown
// pixels, makes the next frame paint. A frame that is painted need only be presented where it
// differs from the one before (ChangedParts).
class RepaintGate {
  public:
    struct Surroundings {
        int outputWidth = 0;  // renderer pixels
        int outputHeight = 0;
        Color background;
        uint64_t texturesVersion = 0;  // SdlTextures::version()
        friend bool operator==(const Surroundings&, const Surroundings&) = default;
    };

    // True when `list` in `surroundings` would not look like the frame shown; it is then taken
    // as the one shown, so the caller must paint and present it.
    bool NeedsPaint(const DrawList& list, const Surroundings& surroundings);
    // After NeedsPaint said true, with where each item of its list puts its pixels
    // (DrawListPainter::Bounds): the parts of the window, in renderer pixels, where that list
    // may look other than the frame shown before it. None when the whole window is to be
    // presented: nothing trustworthy was shown, or the change covers half of it or more.
    std::optional<std::vector<SDL_Rect>> ChangedParts(const std::vector<SDL_Rect>& bounds);
    // The shown pixels are not to be trusted: the next frame paints.
    void Invalidate() { shown_ = false; }
    // The frame shown is not yet what its list paints in these parts (renderer pixels): the
    // next frame paints them again.
    void Spoil(const std::vector<SDL_Rect>& parts);
    // Invalidates on the window events after which the window may not show the last frame.
    void Notice(const SDL_WindowEvent& event);

  private:
    bool shown_ = false;
    DrawList list_;
    Surroundings surroundings_;
    std::optional<std::vector<SDL_Rect>> bounds_;  // of list_'s items, once ChangedParts has them
    // The frame shown before list_, while it is known what it showed where.
    std::optional<DrawList> previous_;
    std::vector<SDL_Rect> previousBounds_;
    std::vector<SDL_Rect> spoiled_;        // of the frame shown
    std::vector<SDL_Rect> spoiledBefore_;  // of previous_, to be painted with list_
};

// Whether two lists draw the same picture: all but their frame numbers are equal, except that a
// screen quad's fill may differ by less than half a pixel of its edge's travel.
bool SamePicture(const DrawList& a, const DrawList& b);

}  // namespace pawpair::engine
