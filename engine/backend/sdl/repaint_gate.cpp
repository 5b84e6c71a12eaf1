/*
 * Decides whether a frame has to be painted, by comparing it with the last one accepted; window
 * events that may have spoiled the pixels discard that one.
 */
#include "engine/backend/sdl/repaint_gate.h"

namespace pawpair::engine {

// A DrawList field not compared here cannot cause a repaint by itself.
bool SamePicture(const DrawList& a, const DrawList& b) {
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight &&
           a.views == b.views && a.items == b.items;
}

bool RepaintGate::NeedsPaint(const DrawList& list, const Surroundings& surroundings) {
    if (shown_ && surroundings == surroundings_ && SamePicture(list, list_)) {
        return false;
    }
    // Recorded before any painting happens, so a caller that then fails to paint must call
    // Invalidate, or the same list is turned down next time.
    shown_ = true;
    list_ = list;
    surroundings_ = surroundings;
    return true;
}

void RepaintGate::Notice(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            Invalidate();
            break;
        default:
            break;
    }
}

}  // namespace pawpair::engine
