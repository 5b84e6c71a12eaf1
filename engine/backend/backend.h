#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/pixel_image.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/color.h"

namespace pawpair::engine {

// What runs a World, whichever backend it is: owns the world, feeds the input service before each
// frame, steps the world once per frame, delivers pause, resume and quit as the platform reports
// them, and stops after a frame in which the application asked to quit.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual World& world() = 0;
    // One frame; false once the backend has quit (then it runs no more frames).
    virtual bool Step() = 0;
    // Frames until the application quits.
    virtual void Run() = 0;
    virtual bool hasQuit() const = 0;

    // What the platform reports when the app goes to the background, comes back, or is closed.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Quit() = 0;

    // A pointer as a person's mouse would report it at an engine screen point (pixels from the
    // bottom-left corner, landing on whole pixels of the device); it takes effect in the next
    // frame, as a real one does.
    virtual void PostPointer(PointerPhase phase, Vector2 screenPoint) = 0;
    // A key going down or up as the keyboard (or a phone's back button) would report it; it takes
    // effect in the next frame.
    virtual void PostKey(Key key, bool down) = 0;

    // Whether frames become pixels; the rest below does nothing without.
    virtual bool canDraw() const = 0;
    // The colour behind everything drawn.
    virtual void SetBackground(Color color) = 0;
    // The latest frame's pixels; none when the backend does not draw.
    virtual std::optional<PixelImage> Capture() = 0;
    // The latest frame as a PNG file; false, logged, when it cannot be drawn or written.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace pawpair::engine
