#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "game/board/cell.h"
#include "game/board/game_strategy.h"
#include "game/board/matrix.h"
#include "game/common/difficult_level.h"
#include "game/common/game_state.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// The running level as a player could read it off the screen.
struct GameReading {
    GameState state = GameState::Entry;
    DifficultLevel difficulty = DifficultLevel::Normal;
    int32_t level = 0;
    GameStrategy strategy = GameStrategy::Normal;
    int32_t score = 0;
    float remainTime = 0;      // seconds, below 0 once the time ran out
    float matchTime = 0;       // seconds: the level's full countdown
    int32_t timeBoosters = 0;  // extra-time boosters left in this game
    // The level takes taps now: EnterLevel, no frame open, time left.
    bool takesTaps = false;
    // The board as it stands (shared with the game: it changes as play goes on); null before a
    // board is dealt.
    std::shared_ptr<const Matrix> board;
};

// What a script needs to know of the game on screen, provided by the game scene and its board
// view. An empty function means the game has no such part yet.
struct GameProbe {
    // The centre of the tile of `cell` on the screen, in engine pixels from the bottom-left
    // corner; none when no board is on screen or it shows no tile there.
    std::function<std::optional<engine::Vector2>(engine::World&, Cell)> cellScreenPoint;
    // The cells to tap, in order, to make a pair the board allows now: two, or one when a tile is
    // already selected and has a partner; none while the board takes no taps or has no pair.
    std::function<std::vector<Cell>(engine::World&)> pairTaps;
    // The running level; none without a game scene or before its game has started.
    std::function<std::optional<GameReading>(engine::World&)> readGame;
    // Overwrites the game's fields of a dump line, which hold null until then: "state",
    // "difficulty", "level", "score", "remainTime", "matchTime", "selected", "undoDepth",
    // "boardRect", "board", "cursor" and "boosters"/"time".
    std::function<void(engine::World&, nlohmann::ordered_json&)> fillGame;
};

}  // namespace pawpair::app
