#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/date_time_offset.h"

namespace pawpair::app {

// The commands of a play script. Coordinates are screenshot pixels from the top-left corner.
struct WaitCommand {
    double seconds;
};
struct TapCommand {
    int32_t x;
    int32_t y;
};
struct TapCellCommand {
    int32_t row;
    int32_t col;
};
// A press at the first point, moves each frame along the line to the second over `seconds`, and
// the release there.
struct DragCommand {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
    double seconds = 0.5;
};
// A drag, as DragCommand's over its default time, from the middle of that walking pet on the
// screen to the point.
struct DragPetCommand {
    std::string pet;
    int32_t x;
    int32_t y;
};
// Taps the top-most active, interactable control of that object name.
struct PressCommand {
    std::string name;
};
// A press and release of a key, as a keyboard or a phone's back button gives it; with `control`
// the key is pressed while Control is held.
struct KeyCommand {
    engine::Key key;
    bool control = false;
};
// Moves the wall clock by a number of seconds (back when negative), or sets it to an instant
// with its offset from UTC.
struct ClockCommand {
    std::variant<double, engine::DateTimeOffset> change;
};
struct ScreenshotCommand {
    std::string file;
};
// Waits until the board takes taps, then taps the tiles of a pair it allows, as a player who
// found one would.
struct TapPairCommand {};
struct DumpCommand {};
struct QuitCommand {};

using ScriptCommand = std::variant<WaitCommand, TapCommand, TapCellCommand, TapPairCommand,
                                   DragCommand, DragPetCommand, PressCommand, KeyCommand,
                                   ClockCommand, ScreenshotCommand, DumpCommand, QuitCommand>;

// The names `key` takes, lower case, and their keys.
struct KeyName {
    const char* name;
    engine::Key key;
    bool control = false;
};
inline constexpr KeyName kKeyNames[] = {
    {"left", engine::Key::Left},
    {"right", engine::Key::Right},
    {"up", engine::Key::Up},
    {"down", engine::Key::Down},
    {"space", engine::Key::Space},
    {"return", engine::Key::Return},
    {"tab", engine::Key::Tab},
    {"h", engine::Key::H},
    {"s", engine::Key::S},
    {"u", engine::Key::U},
    {"ctrl+z", engine::Key::Z, true},
    {"t", engine::Key::T},
    {"p", engine::Key::P},
    {"escape", engine::Key::Escape},
};

struct ScriptLine {
    int line;  // from 1, as an editor counts
    ScriptCommand command;
};

// What stopped a script, at the line it came from.
struct ScriptError {
    int line;
    std::string message;

    // "script line N: message"
    std::string ToString() const;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::optional<ScriptError> error;
};

// One command a line; blank lines and everything from a word that starts with '#' are skipped. A
// press or screenshot takes the rest of its line as the name or file. The first bad line stops the
// parse.
ParsedScript ParseScript(std::string_view text);

}  // namespace pawpair::app
