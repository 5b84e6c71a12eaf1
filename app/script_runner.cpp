/*
 * Plays parsed script lines in order by posting input to a backend and stepping its frames. Run
 * passes each command to Execute, which picks a handler by the command's type; a handler returns
 * an empty string when it is done, or a message that Run ties to the script line. Pixel, cell,
 * pair and named-control taps all end in Tap, and a pet drag ends in Drag. Posted events are seen
 * by the game in the next Step, so handlers post first and step after. Script pixels count y from
 * the top and engine points from the bottom, so the two must not be mixed.
 */
#include "app/script_runner.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "app/walking_pets.h"
#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/framework/ui/pressable_controls.h"

namespace pawpair::app {
namespace {

// Less than any frame: absorbs the rounding of summed frame times, so that `wait 1` is 60 frames
// of 1/60 s and not 61.
constexpr double kTimeTolerance = 1e-4;

// Inherits from every lambda given and brings in each call operator, so that std::visit chooses by
// the command's type. A command type that no lambda accepts fails to compile.
template <class... Visit>
struct Overloaded : Visit... {
    using Visit::operator()...;
};
// Deduces the base classes from the braced lambdas, whose types have no names to write out.
template <class... Visit>
Overloaded(Visit...) -> Overloaded<Visit...>;

}  // namespace

// The backend, the stream and the clock are kept by reference or pointer, so they must outlive the
// runner; the probe is the runner's own.
ScriptRunner::ScriptRunner(engine::Backend& backend, GameProbe probe, std::ostream& out,
                           engine::AdjustableClock* clock)
    : backend_{backend}, probe_{std::move(probe)}, out_{out}, clock_{clock} {}

ScriptOutcome ScriptRunner::Run(std::span<const ScriptLine> script) {
    for (const ScriptLine& line : script) {
        // The application may have quit in a frame of the line before; the lines left are dropped
        // without an error.
        if (backend_.hasQuit()) {
            return {true, std::nullopt};
        }
        bool quit = false;
        std::string message = Execute(line.command, quit);
        if (!message.empty()) {
            // Both parts can be set: a command may fail in a run whose backend has quit as well.
            return {backend_.hasQuit(), ScriptError{line.line, std::move(message)}};
        }
        if (quit) {
            return {true, std::nullopt};
        }
    }
    return {backend_.hasQuit(), std::nullopt};
}

// std::visit needs one return type from all the lambdas, which is why dump and quit return an
// empty std::string.
std::string ScriptRunner::Execute(const ScriptCommand& command, bool& quit) {
    return std::visit(Overloaded{
                          [&](const WaitCommand& wait) { return Wait(wait.seconds); },
                          [&](const TapCommand& tap) { return TapPixel(tap.x, tap.y); },
                          [&](const TapCellCommand& tap) {
                              return TapCell({tap.row, tap.col});
                          },
                          [&](const TapPairCommand&) { return TapPair(); },
                          [&](const DragCommand& drag) { return Drag(drag); },
                          [&](const DragPetCommand& drag) { return DragPet(drag); },
                          [&](const PressCommand& press) { return Press(press.name); },
                          [&](const KeyCommand& key) { return PressKey(key); },
                          [&](const ClockCommand& clock) { return MoveClock(clock); },
                          [&](const ScreenshotCommand& shot) { return Screenshot(shot.file); },
                          [&](const DumpCommand&) {
                              // dump() without an indent keeps the JSON on one line, and std::endl
                              // flushes it at once, so a reader has it before the next command
                              // runs.
                              out_ << DumpState(backend_.world(), probe_).dump() << std::endl;
                              return std::string{};
                          },
                          [&](const QuitCommand&) {
                              backend_.Quit();
                              quit = true;
                              return std::string{};
                          },
                      },
                      command);
}

// The target lies a tolerance short of the full time. For `wait 0.05` three frames of 1/60 s reach
// 0.0499 even if their sum falls a hair under 0.05; for `wait 0` the target is already past and no
// frame runs. A backend that stops ends the wait without an error.
std::string ScriptRunner::Wait(double seconds) {
    const double until = backend_.world().clock().unscaledTime + seconds - kTimeTolerance;
    while (backend_.world().clock().unscaledTime < until) {
        if (!backend_.Step()) {
            break;
        }
    }
    return {};
}

std::string ScriptRunner::Tap(engine::Vector2 point) {
    backend_.PostPointer(engine::PointerPhase::Down, point);
    backend_.PostPointer(engine::PointerPhase::Up, point);
    backend_.Step();
    return {};
}

std::optional<engine::Vector2> ScriptRunner::ScreenPoint(int32_t x, int32_t y,
                                                         std::string& message) const {
    const engine::Screen& screen = backend_.world().Service<engine::Screen>();
    // The size itself is already outside: on a screen 540 wide the last x is 539.
    if (x >= screen.width() || y >= screen.height()) {
        message = std::to_string(x) + " " + std::to_string(y) + " is outside the " +
                  std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                  " screen";
        return std::nullopt;
    }
    // Flips y: on a screen 960 high, pixel row 150 becomes engine y 810.
    return engine::Vector2{static_cast<float>(x), static_cast<float>(screen.height() - y)};
}

std::string ScriptRunner::TapPixel(int32_t x, int32_t y) {
    std::string message;
    const std::optional<engine::Vector2> point = ScreenPoint(x, y, message);
    return point ? Tap(*point) : message;
}

// Both ends are checked before anything is posted, so a drag with a bad end never presses. The
// message is that of the first bad point, since the second is looked up only after a good first.
std::string ScriptRunner::Drag(const DragCommand& drag) {
    std::string message;
    const std::optional<engine::Vector2> from = ScreenPoint(drag.x1, drag.y1, message);
    const std::optional<engine::Vector2> to =
        from ? ScreenPoint(drag.x2, drag.y2, message) : std::nullopt;
    if (!to) {
        return message;
    }
    // A reference, so that the loop below reads the time as each Step moves it on.
    const engine::FrameClock& clock = backend_.world().clock();
    backend_.PostPointer(engine::PointerPhase::Down, *from);
    if (!backend_.Step()) {
        return {};
    }
    // Each move is posted before its frame runs: it goes where the line will be once that frame's
    // time, taken to be as long as the last one, has passed.
    const double start = clock.unscaledTime;
    double fraction = 0;
    while (fraction < 1) {
        const double elapsed = clock.unscaledTime - start + clock.unscaledDeltaTime;
        // A drag of 0.1 s at 1/60 s a frame gives 1/6, 2/6 and so on; the sixth move is within the
        // tolerance and becomes exactly 1, which ends the loop on the end point. With 0 seconds
        // the first move is already 1 and nothing is divided by zero.
        fraction = drag.seconds > elapsed + kTimeTolerance ? elapsed / drag.seconds : 1;
        const auto t = static_cast<float>(fraction);
        backend_.PostPointer(engine::PointerPhase::Moved, *from + (*to - *from) * t);
        if (!backend_.Step()) {
            return {};
        }
    }
    backend_.PostPointer(engine::PointerPhase::Up, *to);
    backend_.Step();
    return {};
}

std::string ScriptRunner::DragPet(const DragPetCommand& drag) {
    const std::vector<WalkingPet> walking = WalkingPets(backend_.world());
    for (const WalkingPet& pet : walking) {
        if (pet.pet != drag.pet) {
            continue;
        }
        if (!pet.at) {
            return "the pet '" + drag.pet + "' is not on the screen";
        }
        const auto height = static_cast<float>(backend_.world().Service<engine::Screen>().height());
        // Drag takes screenshot pixels and flips y itself, so the pet's engine point is turned
        // back first: y 810 of 960 becomes 150.
        return Drag(DragCommand{static_cast<int32_t>(std::lround(pet.at->x)),
                                static_cast<int32_t>(std::lround(height - pet.at->y)), drag.x,
                                drag.y});
    }
    std::string message = "no walking pet '" + drag.pet + "'; walking:";
    for (const WalkingPet& pet : walking) {
        message += " '" + pet.pet + "'";
    }
    return walking.empty() ? message + " none" : message;
}

std::string ScriptRunner::TapCell(Cell cell) {
    if (!probe_.cellScreenPoint) {
        return "no board on screen";
    }
    const std::optional<engine::Vector2> point = probe_.cellScreenPoint(backend_.world(), cell);
    if (!point) {
        return "no tile of cell " + cell.ToString() + " on screen";
    }
    // The probe's point is already an engine point, so it skips ScreenPoint and its flip.
    return Tap(*point);
}

std::string ScriptRunner::TapPair() {
    if (!probe_.pairTaps) {
        return "no board on screen";
    }
    engine::World& world = backend_.world();
    const double until = world.clock().unscaledTime + kTapPairPatience;
    std::vector<Cell> taps = probe_.pairTaps(world);
    // The board is asked once before any frame, then again after each one, until it gives taps,
    // the time is up or the backend stops.
    while (taps.empty() && world.clock().unscaledTime < until && backend_.Step()) {
        taps = probe_.pairTaps(world);
    }
    if (taps.empty()) {
        return "no pair to tap: the board took no taps or had no pair for " +
               std::to_string(static_cast<int>(kTapPairPatience)) + " s";
    }
    // The cells are fixed before the first tap, but TapCell looks up each point anew, and each tap
    // has its own frame.
    for (const Cell& cell : taps) {
        if (std::string message = TapCell(cell); !message.empty()) {
            return message;
        }
    }
    return {};
}

std::string ScriptRunner::Press(const std::string& name) {
    const std::vector<framework::PressableControl> controls =
        framework::PressableControls(backend_.world());
    // Walked from the back, so that of several controls with one name the last in the list is
    // tapped.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (control->name == name) {
            return Tap(control->centre);
        }
    }
    std::string message = "no active control named '" + name + "'; on screen:";
    for (const framework::PressableControl& control : controls) {
        message += " '" + control.name + "'";
    }
    return controls.empty() ? message + " none" : message;
}

std::string ScriptRunner::PressKey(const KeyCommand& command) {
    // Through the backend, as the keyboard would: down and up arrive together in the next frame.
    // Control is let go a frame later, so that the frame of the key sees it held.
    if (command.control) {
        backend_.PostKey(engine::Key::Control, true);
    }
    backend_.PostKey(command.key, true);
    backend_.PostKey(command.key, false);
    // A plain key takes one frame, a key with Control two.
    if (!backend_.Step() || !command.control) {
        return {};
    }
    backend_.PostKey(engine::Key::Control, false);
    backend_.Step();
    return {};
}

std::string ScriptRunner::MoveClock(const ClockCommand& command) {
    if (clock_ == nullptr) {
        return "no clock to move: this run reads the system clock";
    }
    // A number shifts the clock from where it stands; the other alternative replaces its time
    // outright.
    if (const double* seconds = std::get_if<double>(&command.change)) {
        clock_->Move(*seconds);
    } else {
        clock_->Set(std::get<engine::DateTimeOffset>(command.change));
    }
    return {};
}

std::string ScriptRunner::Screenshot(const std::string& file) {
    // Asked first, so that a backend without pixels gets its own message and no file is tried.
    if (!backend_.canDraw()) {
        return "no screenshot: this backend draws nothing";
    }
    if (!backend_.SaveScreenshot(file)) {
        return "cannot write the screenshot " + file;
    }
    return {};
}

}  // namespace pawpair::app
