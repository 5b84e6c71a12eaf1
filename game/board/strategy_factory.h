#pragma once

#include <memory>

#include "game/board/game_strategy.h"

namespace pawpair {

class StrategyFactory {
  public:
    // A new strategy of the given kind; empty for a value outside Normal (1) to YCenter (9).
    static std::unique_ptr<IGameStrategy> CreateInstance(GameStrategy strategy);
};

}  // namespace pawpair
