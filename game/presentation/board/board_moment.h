#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/flow/game_manager.h"

namespace pawpair {

// Something shown over the board for a moment of the current level's play (a hint bubble, a
// banner): it lies under every frame, so it hides while the game is held, and it belongs to its
// level, so it goes when that level is won or lost or another begins. Without a game it is never
// held and never over.
class BoardMoment {
  public:
    // The level being played now.
    BoardMoment();

    // A frame open, a video showing or the window out of focus.
    bool Held() const;
    // The level it belongs to was won or lost, another level began or the game is gone.
    bool Over() const;

    // Runs `seconds` of play while the level of `moment` goes on: `show(true)` in each frame the
    // game is not held (only those frames count), `show(false)` in the others and at the end.
    static engine::Routine Show(float seconds, std::function<void(bool shown)> show,
                                BoardMoment moment = {});

  private:
    engine::WeakRef<GameManager> manager_;
    bool hadManager_ = false;
    int32_t level_ = 0;
};

}  // namespace pawpair
