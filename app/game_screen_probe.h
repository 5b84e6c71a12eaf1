#pragma once

#include "app/game_probe.h"

namespace pawpair::app {

// The probe of the game screen: the board view's tiles for tapcell, and the running game manager's
// level, clock, boosters, selection and board for dump.
GameProbe GameScreenProbe();

}  // namespace pawpair::app
