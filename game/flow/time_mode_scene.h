#pragma once

#include "game/flow/game_scene.h"

namespace pawpair {

// The controller on the root object "TimeModeScene" of the time mode's scene.
class TimeModeScene final : public GameScene {};

}  // namespace pawpair
