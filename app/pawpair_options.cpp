#include "app/pawpair_options.h"

#include "app/parse_number.h"

#include <array>
#include <utility>

namespace pawpair::app {

const std::string_view kAppUsage =
    "usage: pawpair [--play normal|hard] [--data-dir DIR] [--size WxH] [--fullscreen]\n"
    "               [--seed N] [--ads always|never|flaky] [--mute] [--headless]\n"
    "               [--script FILE] [--version] [--help]\n"
    "  --play         the way of playing to start: normal (default) or hard; a saved game of\n"
    "                 that way of playing is resumed\n"
    "  --data-dir DIR where the saved progress and the analytics log are kept (default\n"
    "                 $PAWPAIR_DATA_DIR, else $XDG_DATA_HOME/pawpair, else "
    "~/.local/share/pawpair)\n"
    "  --size WxH     window size, or screenshot size with --headless (default 540x960)\n"
    "  --fullscreen   cover the desktop (F11 toggles)\n"
    "  --seed N       replay the same deals, reshuffles and effects\n"
    "  --ads KIND     whether rewarded videos load: always (default), never, or flaky (every\n"
    "                 other load on average; the same seed replays the same loads)\n"
    "  --mute         play no sound (the stored sound switches are left as they are)\n"
    "  --headless     no window: frames of exactly 1/60 s as fast as the CPU allows\n"
    "  --script FILE  run the commands of FILE, one a line (# starts a comment):\n"
    "                   wait SECONDS | tap X Y | tapcell ROW COL | tappair | press NAME |\n"
    "                   screenshot FILE.png | dump | quit\n"
    "                 coordinates are screenshot pixels from the top-left corner\n"
    "  --version      print the version\n"
    "  --help         show this text\n";

namespace {

constexpr int kLargestSide = 8192;

// Options that take a value; the others are switches.
constexpr std::array<std::string_view, 6> kValued = {"--play", "--data-dir", "--size",
                                                     "--seed", "--script",   "--ads"};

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

bool IsValued(std::string_view name) {
    for (std::string_view valued : kValued) {
        if (name == valued) {
            return true;
        }
    }
    return false;
}

// Sets a switch; false when `name` is none.
bool SetSwitch(AppOptions& options, std::string_view name) {
    bool* const flag = name == "--fullscreen" ? &options.fullscreen
                       : name == "--mute"     ? &options.mute
                       : name == "--headless" ? &options.headless
                       : name == "--version"  ? &options.version
                       : name == "--help"     ? &options.help
                                              : nullptr;
    if (flag == nullptr) {
        return false;
    }
    *flag = true;
    return true;
}

// Sets a valued option; the message of what is wrong with the value, empty when it is right.
std::string SetValue(AppOptions& options, std::string_view name, std::string_view value) {
    const std::string quoted = "'" + std::string{value} + "'";
    if (name == "--play") {
        if (value == "normal") {
            options.play = DifficultLevel::Normal;
        } else if (value == "hard") {
            options.play = DifficultLevel::Hard;
        } else {
            return "--play is normal or hard, not " + quoted;
        }
    } else if (name == "--ads") {
        if (value == "always") {
            options.ads = engine::AdFill::Always;
        } else if (value == "never") {
            options.ads = engine::AdFill::Never;
        } else if (value == "flaky") {
            options.ads = engine::AdFill::Flaky;
        } else {
            return "--ads is always, never or flaky, not " + quoted;
        }
    } else if (name == "--data-dir" || name == "--script") {
        if (value.empty()) {
            return std::string{name} + " needs a path";
        }
        (name == "--data-dir" ? options.dataDir : options.script) = std::filesystem::path{value};
    } else if (name == "--size") {
        const size_t x = value.find('x');
        const std::optional<int> width =
            x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(0, x));
        const std::optional<int> height =
            x == std::string_view::npos ? std::nullopt : ParseSide(value.substr(x + 1));
        if (!width || !height) {
            return "--size wants WxH, each from 1 to " + std::to_string(kLargestSide) +
                   " (as 540x960), not " + quoted;
        }
        options.width = *width;
        options.height = *height;
    } else {
        const std::optional<uint64_t> seed = ParseNumber<uint64_t>(value);
        if (!seed) {
            return "--seed wants a whole number from 0, not " + quoted;
        }
        options.seed = seed;
    }
    return {};
}

}  // namespace

ParsedAppOptions ParseAppOptions(std::span<const std::string_view> args) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (!value && SetSwitch(options, name)) {
            continue;
        }
        if (!IsValued(name)) {
            return Failure("unknown argument '" + std::string{args[i]} + "'");
        }
        if (!value) {
            if (i + 1 == args.size()) {
                return Failure(std::string{name} + " needs a value");
            }
            value = args[++i];
        }
        if (std::string error = SetValue(options, name, *value); !error.empty()) {
            return Failure(std::move(error));
        }
    }
    return {options, {}};
}

}  // namespace pawpair::app
