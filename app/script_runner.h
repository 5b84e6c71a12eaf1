#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "app/game_probe.h"
#include "app/script.h"
#include "engine/backend/backend.h"
#include "engine/platform/adjustable_clock.h"

namespace pawpair::app {

// How a script run ended.
struct ScriptOutcome {
    // The script asked to quit, or the application quit on its own.
    bool quit = false;
    std::optional<ScriptError> error;
};

// Plays a parsed script on a running backend. `wait` runs frames until that much unscaled time has
// passed (whole frames of 1/60 s headless); a tap, press or key is a press and release in one
// frame; a drag presses in one frame, moves in each frame after it along the line until its time
// is up (at least one frame) and releases in the next; tappair waits at most kTapPairPatience for
// the board to offer a pair; a dump writes one JSON line to `out`. A command that cannot be carried
// out stops the run with an error at its line.
class ScriptRunner {
  public:
    // Seconds of unscaled time: longer than a dead board's reshuffle and a removal.
    static constexpr double kTapPairPatience = 5;

    // `clock` is the wall clock that `clock` commands move; none refuses them.
    ScriptRunner(engine::Backend& backend, GameProbe probe, std::ostream& out,
                 engine::AdjustableClock* clock = nullptr);

    ScriptOutcome Run(std::span<const ScriptLine> script);

  private:
    // The message of what went wrong, empty when the command was carried out.
    std::string Execute(const ScriptCommand& command, bool& quit);
    std::string Wait(double seconds);
    std::string Tap(engine::Vector2 point);
    std::string TapPixel(int32_t x, int32_t y);
    std::string Drag(const DragCommand& drag);
    std::string DragPet(const DragPetCommand& drag);
    // An engine screen point for the screenshot pixel (x, y), or nullopt with `message` set when
    // the pixel is off the screen.
    std::optional<engine::Vector2> ScreenPoint(int32_t x, int32_t y, std::string& message) const;
    std::string TapCell(Cell cell);
    std::string TapPair();
    std::string Press(const std::string& name);
    std::string PressKey(const KeyCommand& command);
    std::string MoveClock(const ClockCommand& command);
    std::string Screenshot(const std::string& file);

    engine::Backend& backend_;
    GameProbe probe_;
    std::ostream& out_;
    engine::AdjustableClock* clock_;
};

}  // namespace pawpair::app
