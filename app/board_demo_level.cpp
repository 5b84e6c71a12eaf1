/*
 * Works out from difficulty and level what the demo deals, and gives the names it prints for
 * strategies and difficulties.
 */
#include "app/board_demo_level.h"

#include <cassert>

namespace pawpair::board_demo {

LevelSetup SetupLevel(Difficulty difficulty, int32_t level) {
    assert(level >= 1);
    const GameStrategy strategy = StrategyForLevel(level);
    // Hard boards have one size at every level, 13 x 8 tiles inside the border; only the strategy
    // still follows the level.
    if (difficulty == Difficulty::Hard) {
        return {15, 10, kThemeTileCount, strategy};
    }
    // Normal boards grow over the first levels: 6 x 5 tiles at level 1 up to 9 x 6 from level 5.
    constexpr int32_t kNormalSizes[][2] = {{8, 7}, {8, 8}, {9, 8}, {10, 8}, {11, 8}};
    // Level 1 takes entry 0 and level 4 entry 3; from level 5 on the index stays at 4, the last
    // entry.
    const auto& size = kNormalSizes[level < 5 ? level - 1 : 4];
    return {size[0], size[1], kThemeTileCount, strategy};
}

GameStrategy StrategyForLevel(int32_t level) {
    assert(level >= 1);
    // Relies on the enum's values running from 1 to 9: level 9 gives 8 % 9 + 1 = 9, and level 10
    // wraps to 1.
    return static_cast<GameStrategy>((level - 1) % 9 + 1);
}

std::string_view StrategyName(GameStrategy strategy) {
    switch (strategy) {
        case GameStrategy::Normal:
            return "Normal";
        case GameStrategy::Bottom:
            return "Bottom";
        case GameStrategy::Top:
            return "Top";
        case GameStrategy::Left:
            return "Left";
        case GameStrategy::Right:
            return "Right";
        case GameStrategy::LeftAndRight:
            return "LeftAndRight";
        case GameStrategy::TopAndBottom:
            return "TopAndBottom";
        case GameStrategy::XCenter:
            return "XCenter";
        case GameStrategy::YCenter:
            return "YCenter";
    }
    return "?";
}

std::string_view DifficultyName(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? "hard" : "normal";
}

}  // namespace pawpair::board_demo
