#include "engine/backend/sdl/message_box.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace pawpair::engine {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // With no window to stand over, SDL centres the box on the screen, with or without a window
    // manager; it needs no video subsystem started.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning(std::string{"ShowMessageBox : no message box: "} + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace pawpair::engine
