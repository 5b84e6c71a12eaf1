/*
 * Turns the demo's arguments into DemoOptions by giving ReadArguments the known names and a
 * callback that stores each option as it arrives.
 */
#include "app/board_demo_options.h"

#include <array>

#include "app/argument_reader.h"

namespace pawpair::board_demo {

const std::string_view kUsage =
    "usage: board_demo [--difficulty normal|hard] [--level N] [--seed N]\n"
    "Deals a board as the game would and plays it out: each move removes the first pair the\n"
    "path finder finds, with the level's collapse strategy, until the board is empty or dead.\n"
    "  --difficulty  normal (default; the board grows over levels 1 to 5) or hard (13 x 8 tiles)\n"
    "  --level N     level from 1 (default 1); levels cycle through the nine strategies\n"
    "  --seed N      replay a deal; without it a fresh seed is drawn and printed\n"
    "  --help        show this text\n";

namespace {

constexpr std::array<std::string_view, 1> kSwitches = {"--help"};
// A name added here needs its own branch in SetValue, whose last line takes whatever is left to be
// --seed.
constexpr std::array<std::string_view, 3> kValued = {"--difficulty", "--level", "--seed"};

// Sets a valued option; the message of what is wrong with the value, empty when it is right.
std::string SetValue(DemoOptions& options, std::string_view name, std::string_view value) {
    if (name == "--difficulty") {
        return ReadChoice(name, value, {{"normal", Difficulty::Normal}, {"hard", Difficulty::Hard}},
                          options.difficulty);
    }
    if (name == "--level") {
        return ReadWholeNumber<int32_t>(name, value, 1, options.level);
    }
    // Reading as unsigned refuses any minus sign, and a successful read fills the optional, so
    // "--seed 0" still counts as a given seed.
    return ReadWholeNumber<uint64_t>(name, value, 0, options.seed);
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
    DemoOptions options;
    // Options are stored in order, so a repeated one keeps its last value, and --help does not
    // stop a later bad argument from being reported.
    std::string error = ReadArguments(args, {kSwitches, kValued}, [&](const Argument& argument) {
        // The reader gives every valued option a value, if only an empty one, so none here means a
        // switch, and --help is the only switch.
        if (!argument.value) {
            options.help = true;
            return std::string{};
        }
        return SetValue(options, argument.name, *argument.value);
    });
    if (!error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    return {options, {}};
}

}  // namespace pawpair::board_demo
