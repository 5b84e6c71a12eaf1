/*
 * Turns the command line into an AppOptions or a message saying what is wrong with it.
 * ReadArguments goes through the arguments by the two name tables and hands them to a callback,
 * which sends those without a value to SetSwitch and the rest to SetValue. Errors travel as
 * strings, where empty means success, and a message drops the options filled so far. Rules that
 * join several options are checked only after the whole line is read, so the order of arguments
 * does not matter to them.
 */
#include "app/pawpair_options.h"

#include "app/argument_reader.h"
#include "app/parse_number.h"

#include <array>
#include <utility>

namespace pawpair::app {

// The header's extern declaration gives this constant external linkage. The text repeats defaults
// held in AppOptions, such as 540x960, so the two must change together.
const std::string_view kAppUsage =
    "usage: pawpair [--play normal|hard] [--data-dir DIR] [--size WxH] [--fullscreen]\n"
    "               [--seed N] [--ads always|never|flaky] [--clock INSTANT] [--mute]\n"
    "               [--headless] [--script FILE] [--version] [--help]\n"
    "  --play         go straight into a way of playing, normal or hard, resuming its saved\n"
    "                 game (without it the home screen decides, and shows a new player the\n"
    "                 tutorial)\n"
    "  --data-dir DIR where the saved progress and the analytics log are kept (default\n"
    "                 $PAWPAIR_DATA_DIR, else $XDG_DATA_HOME/pawpair, else "
    "~/.local/share/pawpair)\n"
    "  --size WxH     window size (default: the largest 9:16 window the desktop has room\n"
    "                 for), or screenshot size with --headless (default 540x960)\n"
    "  --fullscreen   cover the desktop (F11 toggles)\n"
    "  --seed N       the run's seed: the same deals, reshuffles, prizes and effects,\n"
    "                 whatever the timing of the taps (default: a fresh seed)\n"
    "  --ads KIND     whether rewarded videos load: always (default), never, or flaky (every\n"
    "                 other load on average; the same seed replays the same loads)\n"
    "  --clock INSTANT\n"
    "                 the wall clock at the start, as 2026-12-24T18:00:00.0000000+01:00;\n"
    "                 headless it then runs with the frames, in a window as the system clock\n"
    "                 shifted (default: the system clock)\n"
    "  --mute         play no sound (the stored sound switches are left as they are)\n"
    "  --headless     no window: frames of exactly 1/60 s as fast as the CPU allows; needs\n"
    "                 --script\n"
    "  --script FILE  run the commands of FILE, one a line (# starts a comment):\n"
    "                   wait SECONDS | tap X Y | tapcell ROW COL | tappair | press NAME |\n"
    "                   key NAME | clock +SECONDS|-SECONDS|INSTANT | screenshot FILE.png |\n"
    "                   dump | quit\n"
    "                 coordinates are screenshot pixels from the top-left corner\n"
    "  --version      print the version\n"
    "  --help         show this text\n";

namespace {

// Limits width and height separately, and is quoted in the message for a bad --size.
constexpr int kLargestSide = 8192;

// A name added here needs its own case in SetSwitch, where any name not matched sets help.
constexpr std::array<std::string_view, 5> kSwitches = {"--fullscreen", "--mute", "--headless",
                                                       "--version", "--help"};
// A name added here needs a branch in SetValue, which otherwise falls through to its end and
// reports success without storing the value.
constexpr std::array<std::string_view, 7> kValued = {"--play",   "--data-dir", "--size", "--seed",
                                                     "--script", "--ads",      "--clock"};

// Gives nothing for text that is no number and for one out of range, so 0 and 8193 both fail while
// 1 and 8192 pass.
std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = ParseNumber<int>(text);
    if (!side || *side < 1 || *side > kLargestSide) {
        return std::nullopt;
    }
    return side;
}

ParsedAppOptions Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

void SetSwitch(AppOptions& options, std::string_view name) {
    // The chain picks a reference to a member, so the assignment below writes into options itself.
    bool& flag = name == "--fullscreen" ? options.fullscreen
                 : name == "--mute"     ? options.mute
                 : name == "--headless" ? options.headless
                 : name == "--version"  ? options.version
                                        : options.help;
    flag = true;
}

// Sets a valued option; the message of what is wrong with the value, empty when it is right.
std::string SetValue(AppOptions& options, std::string_view name, std::string_view value) {
    if (name == "--play") {
        // ReadChoice fills a plain DifficultLevel while play is optional, so the choice passes
        // through a local and play stays empty when the value is wrong.
        DifficultLevel chosen{};
        std::string error = ReadChoice(
            name, value, {{"normal", DifficultLevel::Normal}, {"hard", DifficultLevel::Hard}},
            chosen);
        if (error.empty()) {
            options.play = chosen;
        }
        return error;
    }
    if (name == "--ads") {
        return ReadChoice(name, value,
                          {{"always", engine::AdFill::Always},
                           {"never", engine::AdFill::Never},
                           {"flaky", engine::AdFill::Flaky}},
                          options.ads);
    }
    if (name == "--clock") {
        // The parsed result is stored before it is checked; an empty one is harmless, as the
        // message returned makes ParseAppOptions drop these options.
        options.clock = engine::ParseRoundTrip(value);
        if (!options.clock) {
            return "--clock wants an instant in the round-trip form, as "
                   "2026-12-24T18:00:00.0000000+01:00, not '" +
                   std::string{value} + "'";
        }
        return {};
    }
    if (name == "--seed") {
        return ReadWholeNumber<uint64_t>(name, value, 0, options.seed);
    }
    if (name == "--data-dir" || name == "--script") {
        // An empty path would still count as a script given and so satisfy the check that
        // --headless has one.
        if (value.empty()) {
            return std::string{name} + " needs a path";
        }
        (name == "--data-dir" ? options.dataDir : options.script) = std::filesystem::path{value};
    } else if (name == "--size") {
        // The first x splits the value: 540x960 gives 540 and 960.
        const size_t x = value.find('x');
        const std::optional<int> width =
            x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(0, x));
        // Both sides test for npos because substr(0, npos) is the whole text and npos + 1 wraps to
        // 0; without the tests a bare 540 would read as 540x540.
        const std::optional<int> height =
            x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(x + 1));
        if (!width || !height) {
            return "--size wants WxH, each from 1 to " + std::to_string(kLargestSide) +
                   " (as 540x960), not '" + std::string{value} + "'";
        }
        // Stored only once both sides are right. The sized flag tells a given 540x960 from the
        // same numbers standing as defaults.
        options.width = *width;
        options.height = *height;
        options.sized = true;
    }
    return {};
}

}  // namespace

ParsedAppOptions ParseAppOptions(std::span<const std::string_view> args) {
    AppOptions options;
    // The callback captures options by reference and fills it as the arguments are read; the
    // string it returns is the error, empty to accept the argument.
    std::string error = ReadArguments(args, {kSwitches, kValued}, [&](const Argument& argument) {
        if (!argument.value) {
            SetSwitch(options, argument.name);
            return std::string{};
        }
        return SetValue(options, argument.name, *argument.value);
    });
    if (!error.empty()) {
        return Failure(std::move(error));
    }
    // Nobody plays a headless game but its script, and without one it would run forever.
    if (options.headless && !options.script && !options.help && !options.version) {
        // --help and --version lift this demand, so --headless --help parses although no script is
        // given.
        return Failure("--headless needs --script FILE: without a window only a script can play");
    }
    return {options, {}};
}

}  // namespace pawpair::app
