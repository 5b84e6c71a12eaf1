#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"

namespace pawpair {

class GameManager;

// What the game manager needs of the board view that draws its board. The view is a component of
// the game scene; the manager holds it by weak reference. The end of a level reaches the view as
// the event LEVEL_END, not through this interface.
class IMapUI : public engine::Component {
  public:
    // After every new or restored board. The view keeps this very matrix (the level's board, whose
    // contents a reshuffle or an undo replaces) and lays the board out; the manager then runs its
    // FinishMatching. `gameStrategy` is the level's GameStrategy value; the view need not read
    // it, since TryMatch reports the cells each removal changed.
    virtual void Initialize(std::shared_ptr<const Matrix> matrix, GameManager& gameManager,
                            int gameStrategy) = 0;
    // After the manager exchanged the two cells' values: their tiles exchange kinds on screen.
    virtual void SwapCard(const Cell& cell1, const Cell& cell2) = 0;
    // After a reshuffle of the tutorial board: shows the manager's current hint pair.
    virtual void AutoSearch() = 0;
    // Every frame of the countdown: the fraction of the level's time left, in (0, 1].
    virtual void UpdateCountDownBar(float fill) = 0;
};

}  // namespace pawpair
