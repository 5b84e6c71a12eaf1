#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/backend.h"
#include "engine/backend/font_choice.h"
// ShowMessageBox, for a program that stops before it opens a backend.
#include "engine/backend/sdl/message_box.h"

namespace pawpair::engine {

enum class BackendKind : uint8_t {
    Window,     // a desktop window, paced to the target frame rate, with sound
    Offscreen,  // drawn into an image in memory at a fixed 1/60 s, no display or sound needed
    Headless,   // nothing drawn, a fixed 1/60 s: tests, bots
};

struct BackendSettings {
    BackendKind kind = BackendKind::Window;
    std::string title = "Pawpair";
    // Of the window in screen coordinates, or of the image or virtual screen in pixels.
    int width = 540;
    int height = 960;
    // A window only: the largest 9:16 window the usable desktop has room for, centred, instead
    // of width x height.
    bool fitDesktop = false;
    // A window only: covers the desktop from the start.
    bool fullscreen = false;
    // Only a window plays sound; the others record what would play.
    bool sound = true;
    // What a backend that draws draws text and emoji with; headless text keeps fixed-advance
    // measures.
    FontChoice fonts;
};

// The backend of the kind asked for; null, with the reason logged, when it cannot be opened.
std::unique_ptr<Backend> OpenBackend(const BackendSettings& settings);

}  // namespace pawpair::engine
