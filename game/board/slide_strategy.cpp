/*
 * Removes a pair and closes the two holes by sliding tiles along one axis. DoPair checks and
 * clears the cells, views the row or column through each as a Line, and uses RegionOf to find
 * which stretch moves and toward which end. CloseHole then shifts that stretch, and its writes go
 * through Changes, which remembers old values so that the result lists only cells that really
 * differ, plus the pair.
 */
#include "game/board/slide_strategy.h"

#include <algorithm>

namespace pawpair {
namespace {

int32_t Along(SlideAxis axis, const Cell& cell) {
    return axis == SlideAxis::Vertical ? cell.row : cell.col;
}

int32_t Across(SlideAxis axis, const Cell& cell) {
    return axis == SlideAxis::Vertical ? cell.col : cell.row;
}

// The row or column through a cell, indexed along the slide axis.
class Line {
  public:
    // Holds a reference to the board and no cells, so copies of a Line write to the same matrix.
    Line(Matrix& matrix, SlideAxis axis, const Cell& cell)
        : matrix_{matrix}, axis_{axis}, across_{Across(axis, cell)} {}

    int32_t Length() const {
        return axis_ == SlideAxis::Vertical ? matrix_.Rows() : matrix_.Cols();
    }
    int32_t& operator[](int32_t along) {
        return axis_ == SlideAxis::Vertical ? matrix_(along, across_) : matrix_(across_, along);
    }
    Cell CellAt(int32_t along) const {
        return axis_ == SlideAxis::Vertical ? Cell{along, across_} : Cell{across_, along};
    }

  private:
    Matrix& matrix_;
    SlideAxis axis_;
    int32_t across_;
};

// Both bounds are inclusive interior indices, and tiles never slide across them.
struct Region {
    int32_t low;
    int32_t high;
    SlideSink sink;
    bool operator==(const Region&) const = default;
};

// For a line of length 7 with differing sinks, last is 5 and middle is 2, giving regions 1 to 2
// and 3 to 5.
Region RegionOf(const SlideRule& rule, int32_t lineLength, int32_t along) {
    const int32_t last = lineLength - 2;
    if (rule.lowerHalf == rule.upperHalf) {
        return {1, last, rule.lowerHalf};
    }
    const int32_t middle = last / 2;
    if (along <= middle) {
        return {1, middle, rule.lowerHalf};
    }
    return {middle + 1, last, rule.upperHalf};
}

// The cells a removal changed, each once: every written cell with its value before the removal,
// kept at the end when its value differs (a second slide may write the first value back) or it
// is one of the removed pair.
class Changes {
  public:
    explicit Changes(const Matrix& matrix) : matrix_{matrix} {}

    // Must run before the cell is cleared and before any Write, so that the value recorded is the
    // removed tile.
    void NoteRemoved(const Cell& cell, int32_t before) { written_.push_back({cell, before, true}); }
    void Write(Line& line, int32_t along, int32_t value) {
        const Cell cell = line.CellAt(along);
        // Only the first write to a cell records its old value; a second slide would otherwise
        // record an intermediate one.
        if (std::none_of(written_.begin(), written_.end(),
                         [&](const Written& w) { return w.cell == cell; })) {
            written_.push_back({cell, line[along], false});
        }
        line[along] = value;
    }
    std::vector<Cell> Take() const {
        std::vector<Cell> changed;
        for (const Written& w : written_) {
            if (w.removed || matrix_(w.cell.row, w.cell.col) != w.before) {
                changed.push_back(w.cell);
            }
        }
        return changed;
    }

  private:
    struct Written {
        Cell cell;
        int32_t before;
        bool removed;
    };
    const Matrix& matrix_;
    std::vector<Written> written_;
};

// With a Low sink, region 1 to 5 and the hole at 2, the cells 7,0,8,9,4 become 7,8,9,4,0. Copying
// starts at the hole, so each tile is read before it is overwritten.
void CloseHole(Line line, const Region& region, int32_t hole, Changes& changes) {
    if (region.sink == SlideSink::Low) {
        for (int32_t i = hole; i < region.high; ++i) {
            changes.Write(line, i, line[i + 1]);
        }
        changes.Write(line, region.high, 0);
    } else {
        for (int32_t i = hole; i > region.low; --i) {
            changes.Write(line, i, line[i - 1]);
        }
        changes.Write(line, region.low, 0);
    }
}

// True when the hole at b must close before the hole at a.
bool ClosesFirst(const Region& region, int32_t a, int32_t b) {
    // With a Low sink and holes at 2 and 4, closing 2 first would move the other hole to 3, and
    // closing 4 would then miss it.
    return region.sink == SlideSink::Low ? b > a : b < a;
}

}  // namespace

std::vector<Cell> SlideStrategy::DoPair(Matrix& matrix, const Cell& cell1,
                                        const Cell& cell2) const {
    // Both cells are checked before the first write, so a throw leaves the board untouched.
    matrix.RequireInterior(cell1.row, cell1.col);
    matrix.RequireInterior(cell2.row, cell2.col);
    Changes changes{matrix};
    changes.NoteRemoved(cell1, matrix(cell1.row, cell1.col));
    if (!(cell2 == cell1)) {
        changes.NoteRemoved(cell2, matrix(cell2.row, cell2.col));
    }
    matrix(cell1.row, cell1.col) = 0;
    matrix(cell2.row, cell2.col) = 0;

    Line line1{matrix, rule_.axis, cell1};
    Line line2{matrix, rule_.axis, cell2};
    const int32_t along1 = Along(rule_.axis, cell1);
    const int32_t along2 = Along(rule_.axis, cell2);
    const Region region1 = RegionOf(rule_, line1.Length(), along1);
    const Region region2 = RegionOf(rule_, line2.Length(), along2);

    const bool sameLine = Across(rule_.axis, cell1) == Across(rule_.axis, cell2);
    // Holes on different lines or in different regions cannot move each other, so their order is
    // free.
    if (sameLine && region1 == region2 && ClosesFirst(region1, along1, along2)) {
        CloseHole(line2, region2, along2, changes);
        CloseHole(line1, region1, along1, changes);
    } else {
        CloseHole(line1, region1, along1, changes);
        CloseHole(line2, region2, along2, changes);
    }
    return changes.Take();
}

}  // namespace pawpair
