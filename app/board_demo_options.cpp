#include "app/board_demo_options.h"

#include "app/parse_number.h"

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

ParsedOptions Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
    DemoOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        if (const size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--help" && !value) {
            options.help = true;
            continue;
        }
        if (name != "--difficulty" && name != "--level" && name != "--seed") {
            return Failure("unknown argument '" + std::string{args[i]} + "'");
        }
        if (!value) {
            if (i + 1 == args.size()) {
                return Failure(std::string{name} + " needs a value");
            }
            value = args[++i];
        }

        if (name == "--difficulty") {
            if (*value == "normal") {
                options.difficulty = Difficulty::Normal;
            } else if (*value == "hard") {
                options.difficulty = Difficulty::Hard;
            } else {
                return Failure("--difficulty is normal or hard, not '" + std::string{*value} + "'");
            }
        } else if (name == "--level") {
            const std::optional<int32_t> level = ParseNumber<int32_t>(*value);
            if (!level || *level < 1) {
                return Failure("--level wants a whole number from 1, not '" + std::string{*value} +
                               "'");
            }
            options.level = *level;
        } else {
            const std::optional<uint64_t> seed = ParseNumber<uint64_t>(*value);
            if (!seed) {
                return Failure("--seed wants a whole number from 0, not '" + std::string{*value} +
                               "'");
            }
            options.seed = seed;
        }
    }
    return {options, {}};
}

}  // namespace pawpair::board_demo
