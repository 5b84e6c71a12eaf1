#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/argument_reader.h"
#include "app/board_demo_level.h"

namespace pawpair::board_demo {

struct DemoOptions {
    Difficulty difficulty = Difficulty::Normal;
    int32_t level = 1;
    std::optional<uint64_t> seed;  // none: draw a fresh one
    bool help = false;
};

using ParsedOptions = ParsedArguments<DemoOptions>;

// Arguments after the program name; "--name value" and "--name=value" both work.
ParsedOptions ParseOptions(std::span<const std::string_view> args);

extern const std::string_view kUsage;

}  // namespace pawpair::board_demo
