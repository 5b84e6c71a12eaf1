#pragma once

// The board rules in one include: the matrix and its cells, dealing, boards written as text, the
// path finder and the collapse strategies.
#include "game/board/base_util.h"
#include "game/board/board_layout.h"
#include "game/board/cell.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"
#include "game/board/game_strategy.h"
#include "game/board/matrix.h"
#include "game/board/strategies.h"
#include "game/board/strategy_factory.h"
