/*
 * Turns the caller's settings into the chosen backend: headless requests go to OpenHeadless, while
 * window and offscreen ones share the SDL driver.
 */
#include "engine/backend/open/open_backend.h"

#include "engine/backend/open/open_headless.h"
#include "engine/backend/sdl/sdl_driver.h"

namespace pawpair::engine {

std::unique_ptr<Backend> OpenBackend(const BackendSettings& settings) {
    if (settings.kind == BackendKind::Headless) {
        return OpenHeadless(settings);
    }
    SdlSettings sdl;
    sdl.title = settings.title;
    sdl.width = settings.width;
    sdl.height = settings.height;
    // Offscreen overrules the window-only wishes below: fitDesktop, fullscreen and sound end up
    // false even when the settings ask for them.
    sdl.offscreen = settings.kind == BackendKind::Offscreen;
    sdl.fitDesktop = settings.fitDesktop && !sdl.offscreen;
    sdl.fullscreen = settings.fullscreen && !sdl.offscreen;
    sdl.sound = settings.sound && !sdl.offscreen;
    sdl.fontChoice = settings.fonts;
    return SdlDriver::Open(sdl);
}

}  // namespace pawpair::engine
