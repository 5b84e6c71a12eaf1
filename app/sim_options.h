#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/argument_reader.h"
#include "game/common/difficult_level.h"

namespace pawpair::app {

// When the modelled player presses a booster: never, or when it is stuck (see PlayerModel).
enum class BoosterPolicy { Never, WhenStuck };

// How the modelled player plays.
struct PlayerModel {
    // Below this many seconds on the clock a stuck player presses extra time.
    static constexpr double kLowClockSeconds = 15;

    // The mean of the seconds it takes to find a pair once the board takes taps, drawn log-normal
    // around it; 0 taps at once.
    double thinkMean = 1.5;
    // The standard deviation of the think time's natural logarithm.
    double thinkSpread = 0.5;
    // The share of attempts that tap a wrong tile instead of the pair's second one.
    double missRate = 0;
    BoosterPolicy boosters = BoosterPolicy::Never;
    // Stuck: a pair not found within this many seconds (a hint, else a shuffle, is pressed then),
    // or the clock low (extra time is pressed).
    double stuckSeconds = 8;
    friend bool operator==(const PlayerModel&, const PlayerModel&) = default;
};

// A child's part of the runs: those whose index i in the order of RunKeys has i % count == index.
struct Share {
    int32_t index = 0;
    int32_t count = 1;
};

struct SimOptions {
    int32_t from = 1;
    int32_t to = 10;
    DifficultLevel difficulty = DifficultLevel::Normal;
    uint64_t seed = 1;
    int32_t runs = 1;  // players per level
    int32_t jobs = 1;  // processes
    std::optional<std::filesystem::path> json;
    PlayerModel player;
    // A visit to the home screen before every Nth run of a process; 0: none.
    int32_t homeEvery = 0;
    // Set in the children of --jobs: play this share and write records to standard output.
    std::optional<Share> share;
    bool help = false;
};

using ParsedSimOptions = ParsedArguments<SimOptions>;

ParsedSimOptions ParseSimOptions(std::span<const std::string_view> args);

extern const std::string_view kSimUsage;

}  // namespace pawpair::app
