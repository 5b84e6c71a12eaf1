#pragma once

#include "game/board/game_strategy.h"

namespace pawpair {

// Vertical slides move tiles along their column, horizontal ones along their row.
enum class SlideAxis { Vertical, Horizontal };

// The end of a region that its tiles move toward: Low is row or column 1, High the last interior
// row or column of the region.
enum class SlideSink { Low, High };

// Where the tiles of a line go. A line splits at its centre into a lower half (1 to
// (length - 2) / 2) and an upper half, so that an odd middle cell belongs to the upper half;
// when both halves have the same sink the line is one region.
struct SlideRule {
    SlideAxis axis;
    SlideSink lowerHalf;
    SlideSink upperHalf;
};

// Clears the pair, then closes each hole by moving every tile between the hole and the far end
// of its region one cell toward the sink. Two holes on one line and in one region are closed far
// end first, so that the first slide never carries the other hole along.
class SlideStrategy : public IGameStrategy {
  public:
    explicit SlideStrategy(SlideRule rule) : rule_{rule} {}

    std::vector<Cell> DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const override;

  private:
    SlideRule rule_;
};

}  // namespace pawpair
