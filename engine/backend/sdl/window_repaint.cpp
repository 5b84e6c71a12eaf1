/*
 * Sorts SDL window events by whether the picture on screen may be gone: six kinds say yes, and a
 * kind not listed says no.
 */
#include "engine/backend/sdl/window_repaint.h"

namespace pawpair::engine {

bool SpoilsShownFrame(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

}  // namespace pawpair::engine
