#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "game/board/cell.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// What a script needs to know of the game on screen, provided by the game scene and its board
// view. An empty function means the game has no such part yet.
struct GameProbe {
    // The centre of the tile of `cell` on the screen, in engine pixels from the bottom-left
    // corner; none when no board is on screen or it shows no tile there.
    std::function<std::optional<engine::Vector2>(engine::World&, Cell)> cellScreenPoint;
    // The cells to tap, in order, to make a pair the board allows now: two, or one when a tile is
    // already selected and has a partner; none while the board takes no taps or has no pair.
    std::function<std::vector<Cell>(engine::World&)> pairTaps;
    // Overwrites the game's fields of a dump line, which hold null until then: "state",
    // "difficulty", "level", "score", "remainTime", "matchTime", "selected", "undoDepth",
    // "boardRect", "board", "cursor" and "boosters"/"time".
    std::function<void(engine::World&, nlohmann::ordered_json&)> fillGame;
};

}  // namespace pawpair::app
