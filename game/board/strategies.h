#pragma once

#include "game/board/game_strategy.h"
#include "game/board/slide_strategy.h"

namespace pawpair {

// The removed pair just leaves two empty cells.
class NormalStrategy final : public IGameStrategy {
  public:
    std::vector<Cell> DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const override;
};

// Tiles drop toward row 1.
class BottomStrategy final : public SlideStrategy {
  public:
    BottomStrategy() : SlideStrategy{{SlideAxis::Vertical, SlideSink::Low, SlideSink::Low}} {}
};

// Tiles rise toward the last interior row.
class TopStrategy final : public SlideStrategy {
  public:
    TopStrategy() : SlideStrategy{{SlideAxis::Vertical, SlideSink::High, SlideSink::High}} {}
};

class LeftStrategy final : public SlideStrategy {
  public:
    LeftStrategy() : SlideStrategy{{SlideAxis::Horizontal, SlideSink::Low, SlideSink::Low}} {}
};

class RightStrategy final : public SlideStrategy {
  public:
    RightStrategy() : SlideStrategy{{SlideAxis::Horizontal, SlideSink::High, SlideSink::High}} {}
};

// Each half of a row moves toward its own edge.
class LeftAndRightStrategy final : public SlideStrategy {
  public:
    LeftAndRightStrategy()
        : SlideStrategy{{SlideAxis::Horizontal, SlideSink::Low, SlideSink::High}} {}
};

// Each half of a column moves toward its own edge.
class TopAndBottomStrategy final : public SlideStrategy {
  public:
    TopAndBottomStrategy()
        : SlideStrategy{{SlideAxis::Vertical, SlideSink::Low, SlideSink::High}} {}
};

// Both halves of a row move toward the centre line between them.
class XCenterStrategy final : public SlideStrategy {
  public:
    XCenterStrategy() : SlideStrategy{{SlideAxis::Horizontal, SlideSink::High, SlideSink::Low}} {}
};

// Both halves of a column move toward the centre line between them.
class YCenterStrategy final : public SlideStrategy {
  public:
    YCenterStrategy() : SlideStrategy{{SlideAxis::Vertical, SlideSink::High, SlideSink::Low}} {}
};

}  // namespace pawpair
