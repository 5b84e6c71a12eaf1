#pragma once

#include <cstdint>
#include <string_view>

#include "game/board/game_strategy.h"

namespace pawpair::board_demo {

enum class Difficulty { Normal, Hard };

// What the game manager deals for a new level of the time mode.
struct LevelSetup {
    int32_t rows;  // border ring included
    int32_t cols;
    int32_t kindCount;  // the board holds kinds 1 to kindCount - 1
    GameStrategy strategy;
};

// Entry 0, never shown, and the 32 animals of the smallest theme the content ships; a new
// time-mode level deals with the whole theme.
inline constexpr int32_t kThemeTileCount = 33;

// level counts from 1.
LevelSetup SetupLevel(Difficulty difficulty, int32_t level);
// Levels cycle through the nine strategies in their declared order.
GameStrategy StrategyForLevel(int32_t level);
std::string_view StrategyName(GameStrategy strategy);
std::string_view DifficultyName(Difficulty difficulty);

}  // namespace pawpair::board_demo
