#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/game_probe.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// The state a script's `dump` prints as one JSON line: the scene, the game's fields (filled by
// the probe; null without a game), the coins and boosters owned, the open frames bottom to top,
// the controls a player could press now, the selected cell and the board.
nlohmann::ordered_json DumpState(engine::World& world, const GameProbe& probe);

}  // namespace pawpair::app
