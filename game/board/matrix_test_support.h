#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "game/board/board_layout.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"

namespace pawpair {

// gtest prints these in failure messages; a board prints top row first, as it is displayed.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.ToString();
}

inline void PrintTo(const Matrix& matrix, std::ostream* out) {
    *out << matrix.Rows() << " x " << matrix.Cols();
    for (int32_t r = matrix.Rows() - 1; r >= 0; --r) {
        *out << "\n ";
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            *out << ' ' << matrix(r, c);
        }
    }
}

// A board of the given rows, top row first as it is displayed, border ring included.
inline Matrix BoardOf(const std::vector<std::vector<int32_t>>& rowsTopFirst) {
    const auto rows = static_cast<int32_t>(rowsTopFirst.size());
    Matrix board{rows, static_cast<int32_t>(rowsTopFirst.front().size())};
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            board(r, c) = rowsTopFirst[static_cast<size_t>(rows - 1 - r)][static_cast<size_t>(c)];
        }
    }
    return board;
}

inline bool BorderIsEmpty(const Matrix& matrix) {
    for (int32_t r = 0; r < matrix.Rows(); ++r) {
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            const bool onBorder =
                r == 0 || c == 0 || r == matrix.Rows() - 1 || c == matrix.Cols() - 1;
            if (onBorder && matrix(r, c) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The board a test's layout text spells out; a malformed one fails the test.
inline Matrix FromLayout(std::string_view text) {
    return ParseLayout(text).matrix.value();
}

}  // namespace pawpair
