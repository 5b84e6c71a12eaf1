#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pawpair {

// The board: rows x cols cells, the sizes including the empty border ring. 0 is an empty cell,
// k >= 1 a tile of kind k. Row indices grow upward on screen, column indices to the right.
class Matrix {
  public:
    // Zero-filled. Throws std::invalid_argument on a negative size.
    Matrix(int32_t rows, int32_t cols);

    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    bool Contains(int32_t row, int32_t col) const {
        // The sizes are never negative, so a negative index wraps past them.
        return static_cast<uint32_t>(row) < static_cast<uint32_t>(rows_) &&
               static_cast<uint32_t>(col) < static_cast<uint32_t>(cols_);
    }
    // Inside the border ring.
    bool IsInterior(int32_t row, int32_t col) const {
        return row >= 1 && row < rows_ - 1 && col >= 1 && col < cols_ - 1;
    }

    // Unchecked beyond a debug assertion: for the rules' own loops, whose indices stay on the
    // board by construction.
    int32_t& operator()(int32_t row, int32_t col) { return cells_[Index(row, col)]; }
    int32_t operator()(int32_t row, int32_t col) const { return cells_[Index(row, col)]; }

    // Checked, for cells that come from outside (taps, stored boards, layout text): a cell off
    // the board throws std::out_of_range naming the cell and the board's size, and is never
    // touched.
    int32_t& At(int32_t row, int32_t col) { return cells_[CheckedIndex(row, col)]; }
    int32_t At(int32_t row, int32_t col) const { return cells_[CheckedIndex(row, col)]; }
    // Throw std::out_of_range, as At does, unless the cell is on the board, or inside its border
    // ring.
    void RequireContains(int32_t row, int32_t col) const {
        if (!Contains(row, col)) [[unlikely]] {
            Refuse(row, col, "is off the");
        }
    }
    void RequireInterior(int32_t row, int32_t col) const {
        if (!IsInterior(row, col)) [[unlikely]] {
            Refuse(row, col, "is not inside the border ring of the");
        }
    }

    bool operator==(const Matrix&) const = default;

  private:
    std::size_t Index(int32_t row, int32_t col) const {
        assert(Contains(row, col));
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    std::size_t CheckedIndex(int32_t row, int32_t col) const {
        RequireContains(row, col);
        return Index(row, col);
    }
    [[noreturn]] void Refuse(int32_t row, int32_t col, std::string_view why) const;

    int32_t rows_;
    int32_t cols_;
    std::vector<int32_t> cells_;
};

}  // namespace pawpair
