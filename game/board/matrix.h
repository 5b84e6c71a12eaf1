#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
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
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }

    int32_t& operator()(int32_t row, int32_t col) { return cells_[Index(row, col)]; }
    int32_t operator()(int32_t row, int32_t col) const { return cells_[Index(row, col)]; }

    bool operator==(const Matrix&) const = default;

  private:
    std::size_t Index(int32_t row, int32_t col) const {
        assert(Contains(row, col));
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int32_t rows_;
    int32_t cols_;
    std::vector<int32_t> cells_;
};

}  // namespace pawpair
