#pragma once

#include <string>
#include <variant>

#include "app/sim_game.h"
#include "app/sim_player.h"
#include "app/sim_record.h"

namespace pawpair::app {

// Plays the level that SimGame::StartRun brought in, as `player`, through taps and presses on the
// screen as a script makes them, until it is won or the time runs out, and then until the dialog
// that ends it is open. Each attempt: once the board takes taps, the player thinks for a drawn
// time, then taps a pair the board allows, or, when it misses, the pair's first tile and a tile
// of another kind. With the when-stuck policy, a pair not found within the model's stuck seconds
// makes it press the hint (and tap the hinted pair half a second later) or, without hints, the
// shuffle; below kLowClockSeconds on the clock it presses extra time while it has some. The
// record, or the message of what went wrong.
std::variant<LevelRecord, std::string> PlayLevel(SimGame& game, ModelledPlayer& player,
                                                 const RunKey& key);

}  // namespace pawpair::app
