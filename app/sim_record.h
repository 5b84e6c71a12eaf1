#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim_options.h"
#include "game/board/game_strategy.h"
#include "game/common/difficult_level.h"

namespace pawpair::app {

// One run: a player of its own on a fresh profile at `level`.
struct RunKey {
    int32_t level = 1;
    int32_t run = 0;  // from 0, among the players of the level
    friend bool operator==(const RunKey&, const RunKey&) = default;
};

// Every run of the options, level by level, and within a level run by run.
std::vector<RunKey> RunKeys(const SimOptions& options);

// Presses of each booster in one level; undo is never pressed.
struct BoostersUsed {
    int32_t hint = 0;
    int32_t shuffle = 0;
    int32_t time = 0;
    friend bool operator==(const BoostersUsed&, const BoostersUsed&) = default;
};

// What one run played and how it ended. Times are game seconds, to the millisecond.
struct LevelRecord {
    RunKey key;
    DifficultLevel difficulty = DifficultLevel::Normal;
    // The level's collapse strategy.
    GameStrategy strategy = GameStrategy::Normal;
    PlayerModel player;
    int32_t pairs = 0;
    int32_t misses = 0;
    // Dead boards the game reshuffled by itself (the shuffle booster counts under boostersUsed).
    int32_t reshuffles = 0;
    BoostersUsed boostersUsed;
    double matchTime = 0;  // the level's full countdown
    double timeUsed = 0;   // from the first frame that took taps to the end
    double timeLeft = 0;   // on the clock at the end; 0 for a loss
    bool won = false;
    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

std::string_view StrategyName(GameStrategy strategy);

// One line of --json: {"level", "run", "difficulty", "strategy", "think", "spread", "miss",
// "boosters", "stuck", "pairs", "misses", "reshuffles", "boostersUsed": {"hint", "shuffle",
// "time"}, "matchTime", "timeUsed", "timeLeft", "result": "won" or "lost"}.
nlohmann::ordered_json ToJson(const LevelRecord& record);
// The record of a line ToJson wrote; none for anything else.
std::optional<LevelRecord> RecordFromJson(const nlohmann::json& json);

// Seconds to the millisecond, so that records read back and compare as written.
double RoundToMilliseconds(double seconds);

}  // namespace pawpair::app
