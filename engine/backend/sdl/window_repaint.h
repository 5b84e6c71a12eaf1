#pragma once

#include <SDL2/SDL.h>

namespace pawpair::engine {

// Whether, after this window event, the window may no longer show the frame last presented
// (shown, uncovered, resized, maximised, restored), so that the next frame is painted whole.
// Focus, moves and the pointer entering or leaving leave its pixels as they were.
bool SpoilsShownFrame(const SDL_WindowEvent& event);

}  // namespace pawpair::engine
